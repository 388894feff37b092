// How long the model takes over a shot and over a turn's aiming guides, at every turn of the world's busiest stage.
#include "battle/model/AimGuides.h"
#include "bench/Timing.h"
#include "tests/support/game/battle/BattleCatalogue.h"
#include "tests/support/game/battle/HeadlessBattle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

/// Swarms of seekers and rings of bullets make the most projectiles, and at level 1 the waves stay crowded for long.
const std::vector<BattleCatalogue::Member> kSquad{{7, 1}, {29, 1}, {22, 1}, {25, 1}};
constexpr int kBattles = 3;

void timeEveryAim(QuestModel model, std::vector<double>& times)
{
    for (int aim = 0; aim < 360; ++aim) {
        FixedAim controls({aim, model.activeUnit().superPowerTurns <= 0});
        times.push_back(millisecondsOf([&] { model.loadPath(&controls); }));
    }
}

void timeGuides(const QuestModel& model, std::vector<double>& times)
{
    for (int round = 0; round < 10; ++round)
        times.push_back(millisecondsOf([&] { benchmark::DoNotOptimize(computeAimGuides(model.state, model.size)); }));
}

} // namespace

int main()
{
    const BattleCatalogue catalogue;
    const QuestBattleData stage = catalogue.stage(catalogue.busiestStageId());
    std::vector<double> shots, guides;
    AutoPlayer player;
    for (int seed = 1; seed <= kBattles; ++seed) {
        HeadlessBattle battle(stage, catalogue.squad(kSquad), seed);
        while (!battle.isOver()) {
            timeEveryAim(battle.model(), shots);
            timeGuides(battle.model(), guides);
            battle.play(player.choose(battle.model()));
        }
    }
    std::printf("shot_p99_ms %.3f\n", percentile99(shots));
    std::printf("guides_ms %.3f\n", percentile99(guides));
}
