// The unit list of a player who owns 1,000 units: how long it takes to open, and the processor's time for a frame
// while it is dragged and coasts.
#include "bench/Timing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/support/game/Journey.h"
#include "units/Units.h"
#include "units/list/Inventory.h"
#include "units/list/UnitsListLayer.h"

#include <algorithm>
#include <cstdio>

using namespace eng;

namespace {

constexpr int kOwnedUnits = 1000;
constexpr int kStartingUnits = 4;
constexpr int kKindsOfUnit = 55;
constexpr int kOpenings = 7;
constexpr int kSwipes = 20;
constexpr int kDraggedFrames = 12;
constexpr int kCoastingFrames = 24;

double percentile(std::vector<double> samples, std::size_t percent)
{
    std::ranges::sort(samples);
    return samples[samples.size() * percent / 100];
}

void turnFrame()
{
    director().step(Stage::kFrame);
    director().draw();
}

server::AccountSetup hoarder()
{
    server::AccountSetup setup{.maxUnit = kOwnedUnits};
    for (int i = 0; i < kOwnedUnits - kStartingUnits; ++i)
        setup.units.push_back({1 + i % kKindsOfUnit, 1 + i % 30, i % 7 == 0});
    return setup;
}

/// From the making of the screen to the end of its first frame. The last opening is left showing.
std::vector<double> measureOpenings(Journey& game)
{
    std::vector<double> times;
    for (int i = 0; i < kOpenings; ++i) {
        if (i > 0) {
            director().popScene();
            game.wait(1);
        }
        times.push_back(millisecondsOf([] {
            director().pushScene(Inventory::createScene());
            turnFrame();
        }));
        game.wait(1);
    }
    return times;
}

std::vector<double> measureScrolling(Journey& game)
{
    std::vector<double> times;
    const auto measure = [&](const std::function<void()>& frame) {
        times.push_back(millisecondsOf([&] {
            frame();
            director().draw();
        }));
    };
    // Each of the stage's moves takes one frame.
    for (int swipe = 0; swipe < kSwipes; ++swipe) {
        measure([&] { game.press({160, 100}); });
        for (int frame = 1; frame <= kDraggedFrames; ++frame)
            measure([&] { game.moveTo({160, 100 + 20 * frame}, Stage::kFrame); });
        measure([&] { game.release(); });
        for (int frame = 0; frame < kCoastingFrames; ++frame)
            measure([&] { game.step(); });
    }
    return times;
}

} // namespace

int main()
{
    Journey game;
    game.signUp(hoarder());
    game.startAt(&Units::createScene);
    Renderer::instance().setRasterising(false);

    const std::vector<double> openings = measureOpenings(game);
    const Inventory* inventory = game.first<Inventory>();
    const Node* list = inventory->getGrid()->getListLayer();
    const float top = list->getPositionY();
    const std::vector<double> frames = measureScrolling(game);
    if (std::ssize(inventory->cells()) != kOwnedUnits || list->getPositionY() <= top)
        game.fail("The list did not hold every unit, or did not scroll");

    std::printf("inventory_open_ms %.1f\n", percentile(openings, 50));
    std::printf("inventory_frame_cpu_p99_ms %.2f\n", percentile(frames, 99));
}
