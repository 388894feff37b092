/*
 * Compares a state with the battle's own records and answers yes or no, changing nothing. The
 * checks build on each other: fitsBattle covers the lists, positions and counters, canAdoptState
 * adds the current round, and canAdoptShot adds the paths needed for a replay. Within them the
 * order of the conditions matters, because an index is proved valid before it is used. Events are
 * judged one at a time by isEventInRange, against the lists of the state that is passed with them.
 */
#include "battle/model/StateChecks.h"

#include "battle/model/Rules.h"

#include <algorithm>
#include <cmath>

using namespace rules;
using std::ranges::all_of;

namespace {

// An empty list has no valid index, so even 0 fails for it.
template <class Item>
bool isIndexIn(int index, const std::vector<Item>& items)
{
    return index >= 0 && index < countOf(items);
}

// Turns away infinities and NaN. A NaN makes comparisons false, so limits such as those in
// keepInside would let it pass and it would spread through the movement.
bool isFinite(eng::Vec2 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Generic, so that one test serves each type that has a position and a radius.
constexpr auto isPlaced = [](const auto& body) { return isFinite(body.posn) && std::isfinite(body.radius); };

// An empty list passes, as all_of is true for it; list sizes are the business of fitsBattle and
// fitsWave.
bool isAllPlaced(const QuestState& state)
{
    return all_of(state.partyUnits, isPlaced) && all_of(state.enemyUnits, isPlaced) &&
           all_of(state.shields, isPlaced) && all_of(state.gyropads, isPlaced) && all_of(state.powerUps, isPlaced) &&
           isPlaced(state.weakSpot);
}

/// Counters are added to turn after turn, so one that starts near the end of its range would overflow.
bool areCounts(std::initializer_list<int> numbers)
{
    // Both ends are allowed, and negative numbers are too. With a 32-bit int this leaves room for
    // more than two billion further steps.
    constexpr int limit = 1'000'000;
    return all_of(numbers, [](int number) { return number >= -limit && number <= limit; });
}

bool hasCounts(const std::vector<Effect>& effects)
{
    return all_of(effects, [](const Effect& effect) { return areCounts({effect.turns}); });
}

// A single counter out of range, even in one effect of one unit, rejects the whole state.
bool hasSaneCounters(const QuestState& state)
{
    const auto party = [](const PartyUnitModel& unit) {
        return areCounts({unit.maxTurns, unit.superPowerTurns, unit.freezeFrame}) && hasCounts(unit.effects);
    };
    const auto enemy = [](const EnemyUnitModel& unit) {
        const auto isCount = [](int turns) { return areCounts({turns}); };
        return all_of(unit.powerTurns, isCount) && all_of(unit.maxTurns, isCount) && hasCounts(unit.effects);
    };
    const auto powerUp = [](const PowerUpModel& item) { return areCounts({item.turn, item.level}); };
    const auto gyropad = [](const GyropadModel& pad) { return areCounts({pad.angle, pad.rotationSpeed, pad.limit}); };
    return areCounts({state.turns, state.parTurns, state.componentsActivated}) && all_of(state.partyUnits, party) &&
           all_of(state.enemyUnits, enemy) && all_of(state.powerUps, powerUp) && all_of(state.gyropads, gyropad);
}

// The three lists run parallel to the record's attacks, with one entry for each, so a shorter one
// would break the shared index.
bool fitsRecord(const EnemyUnitModel& enemy, const EnemyData& record)
{
    const size_t attacks = record.attacks.size();
    return enemy.powers.size() == attacks && enemy.powerTurns.size() == attacks && enemy.maxTurns.size() == attacks;
}

bool fitsWave(const QuestState& state, const BattleData& wave)
{
    // Pairs the enemies with the records by position: the same enemies in another order can fail,
    // and so does a different number of them.
    return std::ranges::equal(state.enemyUnits, wave.enemies, fitsRecord) &&
           state.shields.size() == wave.shields.size() && state.gyropads.size() == wave.gyropads.size();
}

bool isReplayable(const QuestState& shot)
{
    // The length must match exactly: a shot of 120 frames with 119 positions for a unit is
    // refused, because the replay needs one for each frame.
    const auto coversEveryFrame = [&](const PartyUnitModel& unit) {
        return countOf(unit.path) == shot.frames && all_of(unit.path, isFinite);
    };
    // A projectile may be in flight for just a part of the shot, so its path has to be non-empty
    // but not of full length.
    const auto hasFlown = [](const ProjectileModel& projectile) {
        return !projectile.path.empty() && all_of(projectile.path, isFinite);
    };
    return shot.frames >= 1 && shot.frames <= QuestModel::kMaxShotFrames && all_of(shot.partyUnits, coversEveryFrame) &&
           all_of(shot.projectiles, hasFlown);
}

} // namespace

bool fitsBattle(const QuestState& state, const QuestBattleData& battle)
{
    // The conditions run from left to right and stop at the first failure. The test of state.round
    // must stay ahead of battles[state.round], which would otherwise read outside the list.
    return countOf(state.partyUnits) == QuestModel::kPartySize && isIndexIn(state.activeUnit, state.partyUnits) &&
           isIndexIn(state.round, battle.battles) && fitsWave(state, battle.battles[state.round]) &&
           isAllPlaced(state) && hasSaneCounters(state);
}

bool canAdoptState(const QuestModel& model, const QuestState& state)
{
    // A state of an earlier or later round is refused even if it would fit that round's wave.
    return state.round == model.state.round && fitsBattle(state, model.battleData);
}

bool canAdoptShot(const QuestModel& model, const QuestState& shot)
{
    return canAdoptState(model, shot) && isReplayable(shot);
}

bool isEventInRange(const GameEvent& event, const QuestState& state)
{
    // eventType decides which member of the data is read, so each case below must stay with its
    // own member.
    const GameEventData& data = event.data;
    const auto inParty = [&](int index) { return isIndexIn(index, state.partyUnits); };
    const auto inWave = [&](int index) { return isIndexIn(index, state.enemyUnits); };

    switch (event.eventType) {
    case GameEventType::EnemyDamaged:
        return inWave(data.enemyDamaged.enemyIndex) && inParty(data.enemyDamaged.partyIndex);
    case GameEventType::WallCollided:
        return inParty(data.wallCollided.partyIndex);
    case GameEventType::PartySkillActivated:
        return inParty(data.partySkillActivated.partyIndex);
    case GameEventType::PartyDamaged:
        return inParty(data.partyDamaged.partyIndex);
    case GameEventType::EffectAdded:
        return inParty(data.effectAdded.partyIndex);
    case GameEventType::PowerUpLevelUp:
        return isIndexIn(data.powerUpLevelUp.powerUpIndex, state.powerUps);
    case GameEventType::PowerUpCollected:
        return isIndexIn(data.powerUpCollected.powerUpIndex, state.powerUps) &&
               inParty(data.powerUpCollected.partyUnitIndex);
    // One index with two meanings: the enemy flag tells whether it counts in the wave or in the
    // party.
    case GameEventType::ComponentActivated:
        return data.componentActivated.enemy ? inWave(data.componentActivated.unitIndex)
                                             : inParty(data.componentActivated.unitIndex);
    case GameEventType::ShieldDamaged:
        return isIndexIn(data.shieldDamaged.shieldIndex, state.shields) && inParty(data.shieldDamaged.partyIndex);
    case GameEventType::GyropadUnitCollided:
        return isIndexIn(data.gyropadUnitCollided.padId, state.gyropads) && inParty(data.gyropadUnitCollided.unitId);
    case GameEventType::GyropadUnitLaunched:
        return isIndexIn(data.gyropadUnitLaunched.padId, state.gyropads) && inParty(data.gyropadUnitLaunched.unitId);
    case GameEventType::PartyHealed:
    case GameEventType::PowerUpSpawned:
    case GameEventType::ProjectileAbsorbed:
    case GameEventType::SuperPowerTurnsChanged:
        return true;
    }
    // Reached when the type is a number outside the enumerators, which the switch, having no
    // default, lets through. A kind newly added to the enum needs a case above, or its events are
    // refused here.
    return false;
}
