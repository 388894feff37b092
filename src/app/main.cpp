#include "app/AppDelegate.h"
#include "app/Options.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/host/View.h"
#include "engine/scene/Director.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "server/LocalWorld.h"

#include <csignal>
#include <iostream>

namespace {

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
    eng::director().setView(eng::View::create("Tolvane", options.size));
    const int exitCode = startApplication().run();
    platform::stop();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // A peer that hangs up is an error of that one write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto options = Options::parse(argc, argv);
        return options ? play(*options) : 0;
    } catch (const std::exception& error) {
        std::cerr << "tolvane: " << error.what() << '\n';
        return 1;
    }
}
