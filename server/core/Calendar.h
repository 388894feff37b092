// Times are seconds since 1970 and days are UTC days, as the client counts them.
#pragma once

#include <cstdint>
#include <string>

namespace server {

using Time = std::int64_t;

constexpr Time kSecondsPerDay = 86400;

/// The form in which times are sent and scheduled: "2031-06-01 09:30:00". Such texts sort by time.
std::string timeText(Time time);

/// Days since 1970. Daily limits and login rewards start over when it changes.
constexpr Time dayNumber(Time time)
{
    return time / kSecondsPerDay;
}

/// 1 Monday to 7 Sunday.
constexpr int weekday(Time time)
{
    constexpr int kDaysFromMondayToEpoch = 3;
    return static_cast<int>((dayNumber(time) + kDaysFromMondayToEpoch) % 7) + 1;
}

} // namespace server
