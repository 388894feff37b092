// The starter world, played by the automatic player with fixed seeds.
#include "battle/model/StateChecks.h"
#include "tests/platform/PlatformTest.h"
#include "tests/support/game/battle/BattleCatalogue.h"
#include "tests/support/game/battle/HeadlessBattle.h"

#include <cstdlib>

namespace {

/// The first member is the leader, given as the number of times that it has morphed.
using Lineup = std::vector<BattleCatalogue::Member>;

// Only the first number of a lineup is a count of morphs, for which `squad` puts in a real unit
// id. The other members are named by their unit ids as they stand.
const Lineup kTutorial{{0, 1}, {2, 1}, {46, 1}, {27, 1}};
const Lineup kStarting{{0, 1}, {2, 1}, {46, 1}, {3, 8}};
const Lineup kSummoned{{1, 12}, {27, 5}, {16, 8}, {5, 10}};
const Lineup kLevelled{{2, 15}, {28, 10}, {16, 35}, {38, 35}};
const Lineup kMorphedOnce{{2, 35}, {28, 30}, {17, 30}, {19, 25}};
const Lineup kMorphedTwice{{3, 30}, {29, 25}, {18, 25}, {39, 45}};

constexpr int kTutorialStage = 999100;
constexpr int kPlanets = 5;

// Plays whole battles without a display and compares averages with limits. `squad` turns a lineup
// into units, `play` runs each stage with each leader, and the tests judge the `Record` that comes
// back.
class BalanceTest : public PlatformTest {
protected:
    /// Averages over the battles played.
    struct Record {
        // The share of battles won, from 0 to 1, so a 1 means that not one was lost.
        float wins = 0;
        float lowestHealth = 0;
        float shots = 0;
    };

    std::vector<UserUnit> squad(Lineup lineup, int leaderId) const
    {
        // The exchange reads the count and puts the leader's id in its place in one go. With {2,
        // 35} and leader 110, the loop then follows `morphsInto` twice from unit 110. The lineup
        // is a copy, so the constants keep their counts.
        for (int morphs = std::exchange(lineup[0].unitId, leaderId); morphs > 0; --morphs)
            lineup[0].unitId = catalogue.world().units.at(lineup[0].unitId).morphsInto;
        return catalogue.squad(lineup);
    }

    /// Plays each stage once with each of the leaders that a new player can choose.
    Record play(const std::vector<int>& stageIds, const Lineup& lineup, AutoPlayer::Skill skill) const
    {
        Record sum;
        float battles = 0;
        for (const int stageId : stageIds) {
            for (const int leaderId : {110, 114, 118, 122, 126}) {
                // Battle and player share a seed made from the two ids, such as 999100 + 110 =
                // 999210, so a run can be repeated exactly.
                const int seed = stageId + leaderId;
                const auto result = HeadlessBattle(catalogue.stage(stageId), squad(lineup, leaderId), seed)
                                        .playOut(AutoPlayer(skill, seed));
                sum.wins += result.won;
                sum.lowestHealth += result.lowestHealth;
                sum.shots += static_cast<float>(result.shots);
                ++battles;
            }
        }
        // An empty stage list would make these 0 / 0, a NaN, which fails the comparisons in the
        // tests and cannot pass unnoticed.
        return {sum.wins / battles, sum.lowestHealth / battles, sum.shots / battles};
    }

    const std::vector<int>& planet(int number) const { return catalogue.world().maps.at(number).stageIds; }

    const BattleCatalogue catalogue;
};

TEST_F(BalanceTest, TheTutorialIsHardToLose)
{
    const Record record = play({kTutorialStage}, kTutorial, AutoPlayer::kBlind);
    EXPECT_EQ(record.wins, 1);
    EXPECT_GT(record.lowestHealth, 0.9);
}

TEST_F(BalanceTest, TheStartingSquadWinsTheFirstPlanetAndLosesTheLast)
{
    EXPECT_EQ(play(planet(1), kStarting, AutoPlayer::kCareful).wins, 1);
    EXPECT_EQ(play(planet(kPlanets), kStarting, AutoPlayer::kCareful).wins, 0);
}

TEST_F(BalanceTest, RoughAimCarriesTheFirstPlanetBrisklyAndItsLastStageIsAFight)
{
    const Record record = play(planet(1), kStarting, AutoPlayer::kRough);
    EXPECT_GT(record.wins, 0.9);
    EXPECT_LT(record.shots, 16);
    // The last stage is played by itself, since the average over the planet would hide how much
    // health it costs.
    EXPECT_LT(play({planet(1).back()}, kStarting, AutoPlayer::kRough).lowestHealth, 0.75);
}

TEST_F(BalanceTest, MorphedUnitsWinTheLastPlanet)
{
    EXPECT_EQ(play(planet(kPlanets), kMorphedTwice, AutoPlayer::kCareful).wins, 1);
}

TEST_F(BalanceTest, EachPlanetIsHarderThanTheLastAndYieldsToABetterSquad)
{
    const Lineup* suited[kPlanets] = {&kStarting, &kSummoned, &kLevelled, &kMorphedOnce, &kMorphedTwice};
    // Starting at 1 means that even the first planet has to cost some health.
    float healthBefore = 1;
    for (int number = 1; number <= kPlanets; ++number) {
        SCOPED_TRACE(number);
        EXPECT_GT(play(planet(number), *suited[number - 1], AutoPlayer::kRough).wins, 0.85);
        // The same squad goes to all the planets here, so a fall in health is due to the planet.
        // The suited squads above could not show this, as they grow stronger along the way.
        const float health = play(planet(number), kLevelled, AutoPlayer::kRough).lowestHealth;
        EXPECT_LT(health, healthBefore);
        healthBefore = health;
    }
}

TEST_F(BalanceTest, EveryStageCanBeWonWithShotsThatAnotherPlayerWouldAccept)
{
    // These go straight to the catalogue, so 11 is a unit id here and no count of morphs.
    const std::vector<UserUnit> best = catalogue.squad({{11, 99}, {22, 99}, {33, 99}, {44, 99}});
    AutoPlayer player(AutoPlayer::kRough);
    for (const server::Stage& stage : catalogue.world().stages) {
        SCOPED_TRACE(stage.id);
        HeadlessBattle battle(catalogue.stage(stage.id), best, stage.id);
        while (!battle.isOver()) {
            const Shot shot = player.choose(battle.model());
            // The preview has to come before `play`, as the outcome is judged against the state
            // that the shot starts from.
            const QuestState outcome = AutoPlayer::preview(battle.model(), shot);
            ASSERT_TRUE(canAdoptShot(battle.model(), outcome));
            // Events must lie on frames 0 to `frames` - 1 and point at things that exist in the
            // outcome.
            for (const auto& [frame, events] : outcome.eventQueue)
                for (const GameEvent& event : events)
                    ASSERT_TRUE(frame < outcome.frames && isEventInRange(event, outcome));
            battle.play(shot);
        }
        EXPECT_GT(battle.model().state.hp, 0);
    }
}

TEST_F(BalanceTest, TryingShotsLeavesTheRandomSequenceAlone)
{
    const HeadlessBattle battle(catalogue.stage(planet(1).front()), squad(kStarting, 110), 1);
    // The battle is built before this, so that draws made while building it do not count. The
    // first number after seed 5 is noted and the seed set again; if choosing or finding a shot
    // used up a draw, the last line would get a later number.
    srand48(5);
    const long expected = lrand48();
    srand48(5);
    AutoPlayer().choose(battle.model());
    EXPECT_TRUE(AutoPlayer::find(battle.model(), GameEventType::EnemyDamaged));
    EXPECT_EQ(lrand48(), expected);
}

} // namespace
