// Starts and stops the host's services: the profile, the settings, the Java-side classes and the store.
#pragma once

#include "platform/Desktop.h"
#include "platform/Settings.h"

#include <filesystem>
#include <memory>

namespace platform {

class LocalNotifications;
class Profile;

/// Locks the profile, installs the CA bundle, makes the settings current, points the engine's writable path at the
/// profile, and registers the static methods and the store plug-in. A platform already running is stopped first.
/// Throws a one-line std::runtime_error on failure.
void start(const std::filesystem::path& profileFolder, Settings settings,
           std::shared_ptr<Desktop> desktop = std::make_shared<SystemDesktop>());

/// Releases the profile. Workers must have ended. Static methods and the store plug-in can no longer be found.
void stop();

/// These two need a running platform.
const Profile& profile();
const LocalNotifications& localNotifications();

} // namespace platform
