// Times are seconds since 1970 and days are UTC days, as the client counts them.
#pragma once

#include <cstdint>
#include <string>

namespace server {

using Time = std::int64_t;

constexpr Time kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;
constexpr Time kSecondsPerDay = kHoursPerDay * kSecondsPerHour;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysFromMondayToEpoch = 3;

/// The form in which times are sent and scheduled: "2031-06-01 09:30:00". Such texts sort by time.
std::string timeText(Time time);

/// Days since 1970.
constexpr Time dayNumber(Time time)
{
    return time / kSecondsPerDay;
}

constexpr int hourOfDay(Time time)
{
    return static_cast<int>(time % kSecondsPerDay / kSecondsPerHour);
}

/// 1 Monday to 7 Sunday.
constexpr int weekday(Time time)
{
    return static_cast<int>((dayNumber(time) + kDaysFromMondayToEpoch) % kDaysPerWeek) + 1;
}

/// Weeks since 1970. They begin on Monday.
constexpr int weekNumber(Time time)
{
    return static_cast<int>((dayNumber(time) + kDaysFromMondayToEpoch) / kDaysPerWeek);
}

constexpr Time startOfWeek(int week)
{
    return (Time{week} * kDaysPerWeek - kDaysFromMondayToEpoch) * kSecondsPerDay;
}

} // namespace server
