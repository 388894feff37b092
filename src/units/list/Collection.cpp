/*
 * Creates the inventory's variant as a scene of its own and supplies its translated title.
 */
#include "units/list/Collection.h"

#include "frame/Util.h"

Collection* Collection::create()
{
    return eng::make<Collection>();
}

eng::Scene* Collection::createScene()
{
    return sceneOf(create(), Screen::Collection);
}

std::string Collection::getSubHeaderStr()
{
    return Util::LS("Collection");
}
