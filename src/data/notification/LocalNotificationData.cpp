/*
 * Works out how many seconds remain until a reminder is due from its publishing window, weekday
 * and time of day, all counted in UTC.
 */
#include "data/notification/LocalNotificationData.h"

#include "engine/core/Value.h"
#include "frame/Util.h"

#include <chrono>

using namespace std::chrono;

namespace {

seconds sinceMidnight(const std::string& timeOfDay)
{
    std::vector<std::string> parts = Util::split(timeOfDay, ':');
    // Guarantees three parts for the indexing below, however many the text had.
    parts.resize(3);
    const auto part = [&](std::size_t index) { return eng::Value(parts[index]).asInt(); };
    return hours(part(0)) + minutes(part(1)) + seconds(part(2));
}

/// A weekly notification is looked at on its own weekday and on the one after.
bool isTakenOn(int notificationDay, weekday today)
{
    if (notificationDay == LocalNotificationData::kEveryDay)
        return true;
    // Weekday arithmetic wraps round: when today is Sunday (0), the day before is Saturday (6).
    return notificationDay == static_cast<int>(today.c_encoding()) ||
           notificationDay == static_cast<int>((today - days(1)).c_encoding());
}

} // namespace

std::optional<int> LocalNotificationData::secondsUntilDue(std::time_t now) const
{
    if (expired != 0 && now > expired)
        return std::nullopt;
    // A one-off is due at its publishing time itself; its time of day plays no part.
    if (day == kOnce)
        return published > now ? std::optional(static_cast<int>(published - now)) : std::nullopt;

    const sys_days today = floor<days>(sys_seconds(seconds(now)));
    if (published > now || !isTakenOn(day, weekday(today)))
        return std::nullopt;

    // Tomorrow's slot is tried once today's has passed. For a daily "18:30:00" at 20:00,
    // tomorrow's is 22.5 hours away, which gives 81000.
    for (const sys_days date : {today, today + days(1)}) {
        const std::time_t slot = (date + sinceMidnight(timeOfDay)).time_since_epoch().count();
        if (slot > now && (expired == 0 || slot < expired))
            return static_cast<int>(slot - now);
    }
    return std::nullopt;
}
