/*
 * Holds the running services in one object and replaces that object as a whole on start and stop.
 * Starting first stops what runs, then builds the profile and the store, hands settings and paths
 * to the engine, and registers the static methods. The accessors throw std::logic_error while
 * nothing runs, but looking up the store plug-in then gives null.
 */
#include "platform/Platform.h"

#include "engine/core/Files.h"
#include "platform/JavaClasses.h"
#include "platform/LocalNotifications.h"
#include "platform/Profile.h"
#include "platform/SimulatedStore.h"
#include "platform/StaticMethods.h"

#include <stdexcept>

namespace platform {

namespace {

struct Services {
    explicit Services(const std::filesystem::path& folder) : profile(folder), store(profile.dataFile("purchases.json"))
    {
    }

    // Declared before the store, which takes its file's path from it; destroyed after it too, so
    // the lock outlasts the store.
    Profile profile;
    SimulatedStore store;
    std::shared_ptr<LocalNotifications> notifications = std::make_shared<LocalNotifications>();
};

std::unique_ptr<Services>& services()
{
    // Never destroyed: the game's singletons may still unload the store while the process ends.
    static auto* running = new std::unique_ptr<Services>;
    return *running;
}

Services& runningServices()
{
    if (!services())
        throw std::logic_error("The platform has not been started");
    return *services();
}

} // namespace

void start(const std::filesystem::path& profileFolder, Settings settings, std::shared_ptr<Desktop> desktop)
{
    // Must come before the new Services: restarting on the same folder would otherwise meet its
    // own lock and be refused.
    stop();
    auto started = std::make_unique<Services>(profileFolder);
    started->profile.installCaBundle(settings.caBundle);

    Settings::setCurrent(std::move(settings));
    eng::Files::setWritablePath(started->profile.writablePath());
    registerUtilClass(started->profile, std::move(desktop), started->notifications);
    registerUserPropertyClass(started->profile);
    registerMarketingTrackerClass(started->profile);
    // Stored last, so a throw above leaves no services running.
    services() = std::move(started);
}

void stop()
{
    clearStaticMethods();
    services().reset();
}

const Profile& profile()
{
    return runningServices().profile;
}

const LocalNotifications& localNotifications()
{
    return *runningServices().notifications;
}

SimulatedStore& simulatedStore()
{
    return runningServices().store;
}

StorePlugin* loadStorePlugin(const std::string& name)
{
    return services() && name == SimulatedStore::kPluginName ? &services()->store : nullptr;
}

void unloadStorePlugin(const std::string& name)
{
    if (auto* plugin = loadStorePlugin(name))
        plugin->setResultListener(nullptr);
}

} // namespace platform
