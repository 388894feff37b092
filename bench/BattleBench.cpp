// What a battle costs: its loading, its frames without rasterising, its memory, and what fifty battles leave behind.
#include "bench/Timing.h"
#include "engine/render/Renderer.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/battle/BattleCatalogue.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

using namespace eng;

namespace {

constexpr int kBattles = 50;
constexpr int kWarmUpBattles = 5;
/// Every frame of these is drawn and timed; the others are drawn now and then, so that their textures load.
constexpr int kTimedBattles = 2;
constexpr int kFramesBetweenDraws = 30;

double residentMegabytes()
{
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Draws as it steps.
class DrawnJourney : public Journey {
public:
    bool timing = false;
    std::vector<double> frameTimes;
    double peakMegabytes = 0;

protected:
    void turnFrame() override
    {
        const bool sample = ++frames_ % kFramesBetweenDraws == 0;
        const double time = cpuMillisecondsOf([&] {
            Journey::turnFrame();
            if (timing || sample)
                director().draw();
        });
        if (timing)
            frameTimes.push_back(time);
        // Stands in for the swap of buffers, without which the driver would queue commands for ever.
        glFinish();
        if (sample)
            peakMegabytes = std::max(peakMegabytes, residentMegabytes());
    }

private:
    int frames_ = 0;
};

} // namespace

int main()
{
    DrawnJourney game;
    game.signUp();
    const BattleCatalogue catalogue;
    const QuestBattleData stage = catalogue.stage(catalogue.busiestStageId());
    const std::vector<UserUnit> squad = catalogue.squad({{113, 99}, {117, 99}, {125, 99}, {129, 99}});
    // By way of the title, which loads the battle's sounds.
    game.launchPastTitle();
    game.wait(1);
    Renderer::instance().setRasterising(false);

    BattleSteps battle(game);
    std::vector<double> loadTimes;
    double warmMegabytes = 0, battleMegabytes = 0;
    for (int played = 1; played <= kBattles; ++played) {
        loadTimes.push_back(millisecondsOf([&] {
            director().pushScene(Quest::createScene(stage.stage.stageId, stage, squad, false, -1));
            director().step(Stage::kFrame);
            director().draw();
        }));

        game.timing = played <= kTimedBattles;
        battle.playToEnd(AutoPlayer(AutoPlayer::kCareful, played));
        game.timing = false;
        battle.quest()->quit();
        game.wait(1);
        // This list is the driver's, not the game's.
        game.soundsPlayed().clear();

        if (played == kWarmUpBattles) {
            warmMegabytes = residentMegabytes();
            battleMegabytes = game.peakMegabytes;
        }
    }

    std::printf("battle_frame_cpu_p99_ms %.3f\n", percentile99(game.frameTimes));
    // Only the first battle of a run has to decode the pictures.
    std::printf("battle_load_ms %.1f\n", loadTimes.front());
    std::printf("battle_load_again_ms %.1f\n", *std::max_element(loadTimes.begin() + 1, loadTimes.end()));
    std::printf("battle_rss_mb %.1f\n", battleMegabytes);
    std::printf("rss_growth_mb %.1f\n", residentMegabytes() - warmMegabytes);
}
