// The time from starting the process to its first frame on screen, with the embedded server, once the player's world
// exists. The program starts itself as the game, so that loading the libraries counts.
#include "app/Launcher.h"
#include "app/Options.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "platform/Profile.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int kStarts = 7;

int playOneFrame()
{
    // A task posted during the first frame runs as the second begins.
    eng::MainThread::post([] {
        eng::MainThread::post([] {
            std::printf("%f\n", eng::Clock::monotonic());
            std::raise(SIGTERM);
        });
    });
    return play({.profile = platform::Profile::defaultFolder(), .size = {640, 1136}});
}

double millisecondsToFirstFrame()
{
    const std::string command =
        "exec '" + std::filesystem::read_symlink("/proc/self/exe").string() + "' play 2>/dev/null";
    const double started = eng::Clock::monotonic();
    std::FILE* game = popen(command.c_str(), "r");
    double shown = 0;
    if (std::fscanf(game, "%lf", &shown) != 1 || pclose(game) != 0) {
        std::fputs("The game did not start and end cleanly\n", stderr);
        std::exit(1);
    }
    return (shown - started) * 1000;
}

} // namespace

int main(int argc, char**)
{
    if (argc > 1)
        return playOneFrame();

    const TempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    millisecondsToFirstFrame();
    std::vector<double> times(kStarts);
    std::ranges::generate(times, millisecondsToFirstFrame);
    std::ranges::sort(times);
    std::printf("launch_to_first_frame_ms %.0f\n", times[kStarts / 2]);
}
