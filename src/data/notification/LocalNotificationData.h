#pragma once

#include <ctime>
#include <optional>
#include <string>

/// A reminder that the platform shows while the app is in the background.
struct LocalNotificationData {
    static constexpr int kEveryDay = 7;
    static constexpr int kOnce = 8;

    int id = 0;
    std::string type;
    std::string message;
    int day = 0;           ///< A UTC weekday (0 is Sunday), kEveryDay or ONCE.
    std::string timeOfDay; ///< UTC, "hh:mm:ss".
    int published = 0;
    int expired = 0; ///< 0 means never.

    /// Seconds from `now` until it is next due; nothing when it is not to be registered now.
    std::optional<int> secondsUntilDue(std::time_t now) const;
};
