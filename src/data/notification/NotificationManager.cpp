/*
 * Hands the due reminders to the platform when the app goes to the background and cancels them
 * when it comes back. The scheduled reminders come from the master data, while the one for full
 * stamina is worked out from the player's recovery time and has a fixed id. Delays are computed at
 * the moment of leaving, so a changed switch or newly loaded table takes effect the next time the
 * app goes to the background.
 */
#include "data/notification/NotificationManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/user/PlayerSwitch.h"
#include "data/user/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/Util.h"

#include <algorithm>
#include <utility>

using namespace eng;

namespace {

constexpr const char* kFullStaminaProperty = "fullStaminaNotification";
constexpr const char* kRiftBossProperty = "riftBossNotification";
constexpr const char* kXpExpeditionProperty = "xpExpeditionNotification";

LocalNotificationData readNotification(const Value& row)
{
    // After the shift a server day of 1 is Sunday (0), 8 is kEveryDay (7) and 9 is kOnce (8). A
    // day of 0 or less becomes -1, which matches no weekday, so such a reminder is not registered.
    LocalNotificationData notification{.id = row["id"].asInt(),
                                       .type = row["type"].asString(),
                                       .message = row["message"].asString(),
                                       // The server counts the days from 1.
                                       .day = std::max(row["day_of_week_int"].asInt(), 0) - 1,
                                       .timeOfDay = row["time_of_day"].asString(),
                                       .published = row["published_timestamp"].asInt(),
                                       .expired = row["expired_timestamp"].asInt()};
    eng::log(format("-------- loading notification id: %d", notification.id));
    return notification;
}

// The exchange sets the new value and returns the old one, so the property is stored only when the
// switch really changes.
void setSwitch(bool& current, const char* property, bool on)
{
    if (std::exchange(current, on) != on)
        storeSwitch(property, on);
}

} // namespace

NotificationManager& notificationManager()
{
    return *dataManager().getNotificationManager();
}

// The switches have no initial value in the class and take their stored state here.
NotificationManager::NotificationManager()
    : fullStaminaEnabled(isSwitchOn(kFullStaminaProperty)), riftBossEnabled(isSwitchOn(kRiftBossProperty)),
      xpExpeditionEnabled(isSwitchOn(kXpExpeditionProperty))
{
}

void NotificationManager::loadMaster(const Value& master)
{
    loadLocalNotification(master["local_notification"]);
}

void NotificationManager::loadLocalNotification(const Value& rows)
{
    notifications_ = readRows(rows, readNotification);
    notificationIds_.clear();
    for (const LocalNotificationData& notification : notifications_)
        notificationIds_.push_back(notification.id);
    // The full stamina reminder has no row of its own. Without its id in this list, the cancelling
    // on return would leave it pending.
    notificationIds_.push_back(fullStaminaNotificationId);
}

void NotificationManager::setFullStaminaNotification(bool on)
{
    setSwitch(fullStaminaEnabled, kFullStaminaProperty, on);
}

void NotificationManager::setRiftBossNotification(bool on)
{
    setSwitch(riftBossEnabled, kRiftBossProperty, on);
}

void NotificationManager::setXPExpeditionNotification(bool on)
{
    setSwitch(xpExpeditionEnabled, kXpExpeditionProperty, on);
}

bool NotificationManager::isValidSceneForNotification() const
{
    const auto startUpScreens = {Screen::Enroll, Screen::Start, Screen::Maintenance, Screen::LeaderSelect};
    // Without a running scene the answer is false as well, and the screens are not asked about.
    return director().getRunningScene() && std::ranges::none_of(startUpScreens, isScreenRunning);
}

void NotificationManager::handleApplicationDidEnterBackground()
{
    if (!isValidSceneForNotification())
        return;
    registerFullStamina();

    // Taken once, so that the delays of all rows are measured from the same moment.
    const std::time_t now = Clock::now();
    for (const LocalNotificationData& notification : notifications_) {
        const std::optional<int> seconds = notification.secondsUntilDue(now);
        // Skips just this row, either because it has no due time now or because the player
        // switched its type off.
        if (!seconds || isSwitchedOff(notification))
            continue;
        Util::log("Register local notifcation for id " + std::to_string(notification.id));
        NativeBridge::registerLocalNotification(notification.message, *seconds, notification.id);
    }
}

// Passes the ids of all known reminders, since nothing records which of them were registered on
// leaving.
void NotificationManager::handleApplicationWillEnterForeground()
{
    if (isValidSceneForNotification())
        NativeBridge::cancelAllLocalNotifications(notificationIds_);
}

void NotificationManager::registerFullStamina() const
{
    const int seconds = userManager().getFullStaminaRecoveryTimeCountDown();
    // A countdown of zero or less leaves nothing to wait for.
    if (!fullStaminaEnabled || seconds <= 0)
        return;
    Util::log("Register local notifcation for full stamina after " + std::to_string(seconds));
    NativeBridge::registerLocalNotification(Util::LS("Energy full message"), seconds, fullStaminaNotificationId);
}

// Only these two types can be switched off here; a row of another type passes. The full stamina
// switch is tested in registerFullStamina.
bool NotificationManager::isSwitchedOff(const LocalNotificationData& notification) const
{
    return (notification.type == "xp_expedition" && !xpExpeditionEnabled) ||
           (notification.type == "rift_boss" && !riftBossEnabled);
}
