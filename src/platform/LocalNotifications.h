// The notifications that the game has scheduled and not cancelled. Thread-safe.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class LocalNotifications {
public:
    struct Notification {
        std::string message;
        /// The delay that was asked for.
        int seconds = 0;
        /// Seconds since 1970.
        std::int64_t dueTime = 0;
    };

    /// Replaces an earlier notification of the same id.
    void schedule(const std::string& message, int seconds, int id);
    void cancel(const std::vector<int>& ids);
    /// By id.
    std::map<int, Notification> pending() const;

private:
    mutable std::mutex mutex_;
    std::map<int, Notification> pending_;
};

} // namespace platform
