/*
 * Picks a shot by simulating several aims on the model and weighing the outcomes. choose scores
 * the states that preview returns, then adds the error of an unsteady hand; find instead scans the
 * whole circle for an outcome that a test wants. The simulation draws on the global lrand48
 * sequence, which preview restores afterwards, while the player's own rolls come from its separate
 * generator.
 */
#include "tests/support/game/battle/AutoPlayer.h"

#include "battle/model/Rules.h"
#include "battle/model/ShotSimulation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kFullCircle = 360;

/// Puts lrand48 back where it was.
class RandomSequenceKeeper {
public:
    RandomSequenceKeeper()
    {
        // The generator can only be read by replacing it.
        std::copy_n(seed48(saved_.data()), saved_.size(), saved_.begin());
        seed48(saved_.data());
    }
    RandomSequenceKeeper(const RandomSequenceKeeper&) = delete;
    RandomSequenceKeeper& operator=(const RandomSequenceKeeper&) = delete;
    ~RandomSequenceKeeper() { seed48(saved_.data()); }

private:
    std::array<unsigned short, 3> saved_{};
};

/// Health counts point for point. A living enemy also weighs what it would do in a few attacks.
long long worthOf(const QuestState& state)
{
    constexpr int attacksFeared = 3;
    // With 500 health, a living enemy with 200 health and 50 attack lowers the worth to 500 - (200
    // + 150) = 150. Defeating it brings back all 350, more than its health alone.
    long long worth = state.hp;
    for (const EnemyUnitModel& enemy : state.enemyUnits)
        if (rules::isAlive(enemy))
            worth -= enemy.hp + attacksFeared * enemy.attack;
    return worth;
}

} // namespace

eng::Vec2 Shot::drag(float length) const
{
    return rules::directionAt(static_cast<float>(aim)) * length;
}

Shot AutoPlayer::choose(const QuestModel& model, bool mayUseSuperPower)
{
    const bool superPower = mayUseSuperPower && model.activeUnit().superPowerTurns <= 0;
    const int first = roll(kFullCircle);
    int bestAim = first;
    long long bestWorth = std::numeric_limits<long long>::min();
    for (int attempt = 0; attempt < skill_.tries; ++attempt) {
        // The aims are spread evenly from a random start: with 4 tries and a start of 50 they are
        // 50, 140, 230 and 320. On a tie the earlier aim stays, as only a greater worth replaces
        // it.
        const int aim = (first + attempt * kFullCircle / skill_.tries) % kFullCircle;
        if (const long long worth = worthOf(preview(model, {aim, superPower})); worth > bestWorth) {
            bestWorth = worth;
            bestAim = aim;
        }
    }
    // The slip runs from -wobble to +wobble, and the added full circle keeps the result from 0 to
    // 359. A best aim of 5 with a slip of -12 gives 353.
    const int slip = roll(2 * skill_.wobble + 1) - skill_.wobble;
    return {(bestAim + slip + kFullCircle) % kFullCircle, superPower};
}

QuestState AutoPlayer::preview(const QuestModel& model, Shot shot)
{
    // The keeper needs a name to live until the simulation has run; an unnamed one would restore
    // the sequence before it.
    const RandomSequenceKeeper keeper;
    return ShotSimulation::run(model, shot.aim, shot.superPower);
}

std::optional<Shot> AutoPlayer::find(const QuestModel& model, const std::function<bool(const QuestState&)>& isWanted,
                                     bool superPower)
{
    // Aims are tried in rising order, so the same state gives the same answer, at a cost of up to
    // 360 simulations.
    for (int aim = 0; aim < kFullCircle; ++aim)
        if (isWanted(preview(model, {aim, superPower})))
            return Shot{aim, superPower};
    return std::nullopt;
}

std::optional<Shot> AutoPlayer::find(const QuestModel& model, GameEventType wanted)
{
    return find(model, [wanted](const QuestState& outcome) { return !eventsOf(outcome, wanted).empty(); });
}

std::vector<std::pair<int, GameEventData>> eventsOf(const QuestState& state, GameEventType type)
{
    std::vector<std::pair<int, GameEventData>> found;
    for (const auto& [frame, events] : state.eventQueue)
        for (const GameEvent& event : events)
            if (event.eventType == type)
                found.emplace_back(frame, event.data);
    return found;
}
