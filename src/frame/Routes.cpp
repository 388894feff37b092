/*
 * Holds the one table of routes, built at the first call.
 */
#include "frame/Routes.h"

Routes& routes()
{
    static Routes table;
    return table;
}
