/*
 * Formats a time as UTC text, using the length strftime returns to size the string.
 */
#include "server/core/Calendar.h"

#include <ctime>

namespace server {

std::string timeText(Time time)
{
    const std::time_t seconds = time;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields)};
}

} // namespace server
