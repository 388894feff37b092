#pragma once

#include "data/notification/LocalNotificationData.h"
#include "engine/core/Value.h"

#include <vector>

/// Registers the local notifications when the app leaves the screen, cancels them when it returns, and keeps the
/// player's three switches for them.
class NotificationManager {
public:
    static constexpr int fullStaminaNotificationId = -1;

    NotificationManager();

    void loadMaster(const eng::Value& master);
    void loadLocalNotification(const eng::Value& rows);

    void setFullStaminaNotification(bool on);
    void setRiftBossNotification(bool on);
    void setXPExpeditionNotification(bool on);

    /// False on the start-up screens, where the player's data may not be loaded.
    bool isValidSceneForNotification() const;
    void handleApplicationDidEnterBackground();
    void handleApplicationWillEnterForeground();

    // Change these through the setters, which also store them.
    bool fullStaminaEnabled;
    bool riftBossEnabled;
    bool xpExpeditionEnabled;

private:
    void registerFullStamina() const;
    bool isSwitchedOff(const LocalNotificationData& notification) const;

    std::vector<LocalNotificationData> notifications_;
    std::vector<int> notificationIds_;
};

NotificationManager& notificationManager();
