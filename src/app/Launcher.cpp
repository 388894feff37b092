/*
 * Runs the game from parsed options to exit code. Without a settings file it starts a local world
 * and uses the settings file that this world names; otherwise it uses the given one. The world is
 * declared at function level, so it lasts until after platform::stop().
 */
#include "app/Launcher.h"

#include "app/AppDelegate.h"
#include "app/Options.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/host/View.h"
#include "engine/scene/Director.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "server/LocalWorld.h"

int play(const Options& options)
{
    // All of a user's profiles meet in one world, so that a second profile is a second player for co-op.
    std::optional<server::LocalWorld> world;
    if (options.settings.empty())
        world.emplace(server::ServerOptions{.dataFolder = platform::Profile::defaultFolder() / "world",
                                            .worldFolder = eng::Files::assetRoot() + "world",
                                            .debug = options.debug});
    auto settings = platform::Settings::load(world ? world->settingsFile() : options.settings);
    settings.debug = options.debug;
    platform::start(options.profile, settings);

    eng::setDeviceLanguage(options.language);
    // Set before the application runs, so that launching finds this view and does not create its
    // own.
    eng::director().setView(eng::View::create("Tolvane", options.size));
    const int exitCode = startApplication().run();
    platform::stop();
    return exitCode;
}
