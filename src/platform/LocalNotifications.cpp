/*
 * Keeps notifications in a map by id behind one mutex; an entry stays until it is cancelled, even
 * after its due time.
 */
#include "platform/LocalNotifications.h"

#include "engine/core/Clock.h"

namespace platform {

void LocalNotifications::schedule(const std::string& message, int seconds, int id)
{
    const std::lock_guard lock(mutex_);
    pending_[id] = {message, seconds, eng::Clock::now() + seconds};
}

void LocalNotifications::cancel(const std::vector<int>& ids)
{
    const std::lock_guard lock(mutex_);
    for (const int id : ids)
        pending_.erase(id);
}

std::map<int, LocalNotifications::Notification> LocalNotifications::pending() const
{
    const std::lock_guard lock(mutex_);
    // The copy is made before the lock is released.
    return pending_;
}

} // namespace platform
