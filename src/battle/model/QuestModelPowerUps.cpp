/*
 * Draws power-ups and applies them. Both `spawnPowerUp` overloads end in `makePowerUp`, which
 * settles level and place from the model's current state. `powerUpEffect` instead changes the
 * working state it is given and queues events for the scene to replay. `usedContinue` restores the
 * party and puts three forced power-ups into the current state.
 */
#include "battle/model/PowerUpPlaces.h"
#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"

#include <algorithm>

using namespace rules;

namespace {

constexpr float kPowerUpRadius = 16.0f;
constexpr int kSpawnPercent = 20;
constexpr int kSpawnPercentWithBoss = 22;
constexpr int kTurnsPerLevel = 3;

/// The share of the party's full health that a medpack of each level restores.
constexpr float kMedpackHeal[] = {0.2f, 0.45f, 0.75f};
constexpr int kTopMedpackLevel = 2;
/// At this level a time or aim-guide power-up serves the whole party.
constexpr int kPartyLevel = 1;
constexpr int kTimeTurnsSaved = 3;
// The numbers are modifier, turns and level: speed doubles for one turn, while the attack boost
// below doubles attack for nine.
constexpr Effect kSpeedBoost{EffectType::SpeedUp, 2.0f, 1, 1};
constexpr Effect kAttackUp{EffectType::AttackUp, 2.0f, 9, 1};
constexpr Effect kAimGuide{EffectType::AimGuide, 1.0f, 9, 1};

// A roll from 1 to 100 picks the kind: each kind has the rolls above the one before it, and medpacks have the rest.
constexpr int kLastTimeRoll = 15;
constexpr int kLastAimGuideRoll = 25;
constexpr int kLastAttackUpRoll = 40;
constexpr int kLastSpeedBoostRoll = 60;

/// The rolls above which a medpack starts at level 1 and at level 2.
struct LevelRolls {
    int level1;
    int level2;
};

struct MedpackOdds {
    LevelRolls plain;
    LevelRolls miniBoss;
    LevelRolls boss;
};

// Without a boss, 65 rolls in 100 give level 0, 30 give level 1 and 5 give level 2; with a boss it
// is 50, 35 and 15.
constexpr MedpackOdds kChanceMedpack{.plain = {65, 95}, .miniBoss = {55, 90}, .boss = {50, 85}};
// These odds apply when the caller names the type. They matter only for an unforced medpack, since
// forcing overrides the drawn level.
constexpr MedpackOdds kOrderedMedpack{.plain = {60, 90}, .miniBoss = {35, 80}, .boss = {20, 65}};

int rollBetween(int first, int last)
{
    // Both ends are included, hence the 1.
    return first + randomBelow(last - first + 1);
}

LevelRolls rollsFor(const MedpackOdds& odds, const QuestState& state)
{
    // The first boss or mini boss in the list decides, whether it is still alive or not.
    for (const EnemyUnitModel& enemy : state.enemyUnits) {
        if (enemy.bossType == BossType::Boss)
            return odds.boss;
        if (enemy.bossType == BossType::MiniBoss)
            return odds.miniBoss;
    }
    return odds.plain;
}

int drawMedpackLevel(LevelRolls rolls)
{
    const int roll = rollBetween(1, 100);
    if (roll > rolls.level2)
        return 2;
    return roll > rolls.level1 ? 1 : 0;
}

/// Leaves out what the party has no use for: time when every super power is ready, a medpack at full health.
PowerUpType drawType(const QuestState& state, int maxHp)
{
    const bool allReady =
        std::ranges::all_of(state.partyUnits, [](const PartyUnitModel& unit) { return unit.superPowerTurns <= 0; });
    // Unwanted kinds sit at the two ends of the scale, so narrowing the range removes them and the
    // rest keep their proportions. With both cut, the roll runs from 16 to 60: 10 rolls for an aim
    // guide, 15 for an attack boost and 20 for a speed boost.
    const int roll = rollBetween(allReady ? kLastTimeRoll + 1 : 1, state.hp == maxHp ? kLastSpeedBoostRoll : 100);
    if (roll > kLastSpeedBoostRoll)
        return PowerUpType::Medpack;
    if (roll > kLastAttackUpRoll)
        return PowerUpType::SpeedBoost;
    if (roll > kLastAimGuideRoll)
        return PowerUpType::AttackUp;
    return roll > kLastTimeRoll ? PowerUpType::AimGuide : PowerUpType::Time;
}

PowerUpType drawContinueGift()
{
    // The three kinds get 33, 33 and 34 rolls. Time is not among them: `usedContinue` has already
    // made every super power ready.
    const int roll = rollBetween(1, 100);
    if (roll > 66)
        return PowerUpType::SpeedBoost;
    return roll > 33 ? PowerUpType::AimGuide : PowerUpType::AttackUp;
}

int maxLevelOf(PowerUpType type)
{
    if (type == PowerUpType::Medpack)
        return kTopMedpackLevel;
    return type == PowerUpType::Time || type == PowerUpType::AimGuide ? kPartyLevel : 0;
}

/// A forced power-up appears fully grown.
PowerUpModel makePowerUp(const QuestModel& model, PowerUpType type, bool forced, const MedpackOdds& odds)
{
    PowerUpModel powerUp;
    powerUp.type = type;
    powerUp.radius = kPowerUpRadius;
    if (type == PowerUpType::None)
        return powerUp;

    powerUp.maxLevel = maxLevelOf(type);
    // Only a power-up that can still gain levels gets a countdown.
    powerUp.upgradeTurn = powerUp.maxLevel > 0 ? kTurnsPerLevel : 0;
    if (type == PowerUpType::Medpack)
        powerUp.level = drawMedpackLevel(rollsFor(odds, model.state));
    if (forced)
        powerUp.level = powerUp.maxLevel;
    powerUp.posn = model.getNewPowerUpPosition();
    return powerUp;
}

void giveEffect(QuestState& work, int frame, int partyIndex, const Effect& effect)
{
    work.partyUnits[partyIndex].effects.push_back(effect);
    queueEvent(work, frame, EffectAdded{partyIndex, effect});
}

void useMedpack(QuestState& work, int frame, int level, int maxHp)
{
    // The clamp keeps the index inside the table for any level.
    const float share = kMedpackHeal[std::clamp(level, 0, kTopMedpackLevel)];
    // Healing stops at full health: with 900 of 1000 left, a level 1 medpack offers 450 but heals
    // 100, and the event reports 100.
    const int heal = std::min(truncated(static_cast<float>(maxHp) * share), reduced(maxHp, work.hp));
    work.hp = reduced(work.hp, -heal);
    queueEvent(work, frame, PartyHealed{heal});
}

template <class Serve>
void forEachServed(const PowerUpModel& powerUp, int collector, Serve serve)
{
    // At level 0 only the collector is served. Only time and aim-guide power-ups come through
    // here, so a level 1 medpack is not affected.
    for (int index = 0; index < QuestModel::kPartySize; ++index)
        if (index == collector || powerUp.level == kPartyLevel)
            serve(index);
}

} // namespace

PowerUpModel QuestModel::spawnPowerUp(bool forced) const
{
    const int percent = bossIndex(state) != -1 ? kSpawnPercentWithBoss : kSpawnPercent;
    // The draw is below 100, so a forced power-up cannot fail.
    const bool appears = randomBelow(100) < (forced ? 100 : percent);
    return makePowerUp(*this, appears ? drawType(state, maxHp) : PowerUpType::None, forced, kChanceMedpack);
}

PowerUpModel QuestModel::spawnPowerUp(PowerUpType type, bool forced) const
{
    return makePowerUp(*this, type, forced, kOrderedMedpack);
}

eng::Vec2 QuestModel::getNewPowerUpPosition() const
{
    return drawPowerUpPlace(state.powerUps, size);
}

void QuestModel::powerUpEffect(QuestState& work, int partyIndex, int powerUpIndex) const
{
    const PowerUpModel& powerUp = work.powerUps[powerUpIndex];
    PartyUnitModel& collector = work.partyUnits[partyIndex];
    // The length of the collector's path so far is the current frame of the shot, so the events
    // are replayed at the moment of the pickup.
    const int frame = countOf(collector.path);

    switch (powerUp.type) {
    case PowerUpType::Medpack:
        useMedpack(work, frame, powerUp.level, maxHp);
        break;
    case PowerUpType::SpeedBoost:
        giveEffect(work, frame, partyIndex, kSpeedBoost);
        // Gives back the speed that the unit has lost in this shot.
        collector.remainingSpeed = static_cast<float>(collector.speed);
        break;
    case PowerUpType::Time:
        forEachServed(powerUp, partyIndex, [&](int index) {
            int& turns = work.partyUnits[index].superPowerTurns;
            // Raising to 3 before subtracting stops the countdown at 0: 5 becomes 2, and 2 becomes
            // 0.
            turns = std::max(turns, kTimeTurnsSaved) - kTimeTurnsSaved;
        });
        queueEvent(work, frame, GameEventType::SuperPowerTurnsChanged);
        break;
    case PowerUpType::AimGuide:
        forEachServed(powerUp, partyIndex, [&](int index) {
            giveEffect(work, frame, index, kAimGuide);
            work.partyUnits[index].showAim = true;
        });
        break;
    case PowerUpType::AttackUp:
        giveEffect(work, frame, partyIndex, kAttackUp);
        break;
    case PowerUpType::None:
        break;
    }
}

void QuestModel::usedContinue()
{
    state.hp = maxHp;
    state.powerUps.clear();
    // Cleared before the offers, because each of them queues its own spawn event.
    state.eventQueue.clear();
    for (PartyUnitModel& unit : state.partyUnits)
        unit.superPowerTurns = 0;

    const auto offer = [this](PowerUpType type) {
        // Each power-up joins the state before the next is spawned, so that `drawPowerUpPlace` is
        // given it when choosing the next place.
        state.powerUps.push_back(spawnPowerUp(type, true));
        queueEvent(state, 0, spawned(state.powerUps.back()));
    };
    offer(PowerUpType::Medpack);
    // The two gifts are drawn independently and may be of the same kind.
    offer(drawContinueGift());
    offer(drawContinueGift());
}
