// The desktop versions of the app's three Java-side classes. Each function registers one class's static methods,
// which keep what they are given alive.
#pragma once

#include <memory>

namespace platform {

class Desktop;
class LocalNotifications;
class Profile;

/// Device and system services: identity, the account store, folders, links, the clipboard and notifications.
void registerUtilClass(const Profile& profile, std::shared_ptr<Desktop> desktop,
                       std::shared_ptr<LocalNotifications> notifications);
/// Texts kept by key.
void registerUserPropertyClass(const Profile& profile);
/// Analytics, written to "analytics.log" as a method name and its arguments in JSON.
void registerMarketingTrackerClass(const Profile& profile);

} // namespace platform
