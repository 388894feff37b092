/*
 * Works out what a unit's effects do to its attack and speed, and what they set off at a
 * collision. The attack and speed functions only read the effects and multiply their modifiers.
 * The collision functions change the list: they add boosts to it or hand effects to the other
 * unit, mark spent effects with zero turns, and end with `cleanEffects`, which removes those. A
 * trigger stays in the list while it has turns left, so repeated collisions stack its boosts.
 */
#include "battle/model/QuestModel.h"
#include "data/unit/UnitManager.h"

#include <algorithm>

namespace {

constexpr double kAdvantageFactor = 1.3;
constexpr double kDisadvantageFactor = 0.7;

/// An effect that a trigger hands to another unit, and for how many turns at the two levels of the trigger.
struct Grant {
    EffectType type;
    int turns;
    int turnsAtLevel2;

    // Only level 2 gets the longer time; any other level gets the shorter. `kAllyAttack` thus
    // lasts 9 turns from a level 2 trigger and 5 otherwise, with the trigger's own modifier.
    Effect from(const Effect& trigger) const
    {
        return {type, trigger.modifier, trigger.level == 2 ? turnsAtLevel2 : turns, trigger.level};
    }
};

constexpr Grant kAllyAttack{EffectType::AttackUpFromAlly, 5, 9};
constexpr Grant kAllySpeed{EffectType::SpeedUpFromAlly, 5, 9};
constexpr Grant kAllyInvincible{EffectType::Invincible, 2, 3};
constexpr Grant kStun{EffectType::Stunned, 1, 2};

// Slayers depend on the target's group, `ShieldBreaker` on the obstacle's category alone. Triggers
// such as `AttackUpOnBump` end in the default case: they raise nothing until `stackTriggers` has
// made their copy.
bool raisesAttack(EffectType type, Group group, ObstacleCategory category)
{
    switch (type) {
    case EffectType::CelestrialSlayer:
        return group == Group::Celestrial;
    case EffectType::HumanSlayer:
        return group == Group::Human;
    case EffectType::CyborgSlayer:
        return group == Group::Cyborg;
    case EffectType::AlienSlayer:
        return group == Group::Alien;
    case EffectType::MachineSlayer:
        return group == Group::Machine;
    case EffectType::BeastSlayer:
        return group == Group::Beast;
    case EffectType::AvianSlayer:
        return group == Group::Avian;
    case EffectType::MarinerSlayer:
        return group == Group::Mariner;
    case EffectType::ShieldBreaker:
        return category == ObstacleCategory::Shield;
    case EffectType::AttackUp:
    case EffectType::AttackUpFromBump:
    case EffectType::AttackUpFromWall:
    case EffectType::AttackUpFromAlly:
        return true;
    default:
        return false;
    }
}

bool raisesSpeed(EffectType type)
{
    return type == EffectType::SpeedUp || type == EffectType::SpeedUpFromBump || type == EffectType::SpeedUpFromWall ||
           type == EffectType::SpeedUpFromAlly;
}

float lossPercent(const UnitSpeedConfiguration& speeds, QuestModel::CollisionObjectType kind)
{
    switch (kind) {
    case QuestModel::CollisionObjectType::Enemy:
        return speeds.enemy;
    case QuestModel::CollisionObjectType::Boss:
        return speeds.boss;
    case QuestModel::CollisionObjectType::Party:
        return speeds.party;
    case QuestModel::CollisionObjectType::Shield:
        return speeds.shield;
    case QuestModel::CollisionObjectType::Wall:
        return speeds.wall;
    }
    return 0;
}

/// Every attack trigger and speed trigger of one occasion gives the unit a copy of itself that does the work.
void stackTriggers(std::vector<Effect>& effects, EffectType attackTrigger, EffectType attackCopy,
                   EffectType speedTrigger, EffectType speedCopy)
{
    // The count is taken before the loop, so the copies added here are not visited. Each effect is
    // copied by value because `push_back` may move the list's storage.
    for (size_t i = 0, count = effects.size(); i < count; ++i) {
        Effect copy = effects[i];
        if (copy.type != attackTrigger && copy.type != speedTrigger)
            continue;
        copy.type = copy.type == attackTrigger ? attackCopy : speedCopy;
        effects.push_back(copy);
    }
}

} // namespace

float QuestModel::getAttackForPartyUnit(const PartyUnitModel& unit, Group group, Element element,
                                        ObstacleCategory category)
{
    // All factors multiply: an attack of 100 with two boosts of 1.5 and an element advantage gives
    // 100 * 1.5 * 1.5 * 1.3 = 292.5.
    auto attack = static_cast<float>(unit.attack);
    for (const Effect& effect : unit.effects)
        if (raisesAttack(effect.type, group, category))
            attack *= effect.modifier;
    if (UnitManager::hasAdvantage(unit.element, element))
        attack = static_cast<float>(attack * kAdvantageFactor);
    if (UnitManager::hasDisadvantage(unit.element, element))
        attack = static_cast<float>(attack * kDisadvantageFactor);
    return attack;
}

float QuestModel::getSpeedForPartyUnit(const PartyUnitModel& unit, float speed)
{
    // The cap applies after each boost: 30 with a modifier of 2 gives 40, not 60. Without a speed
    // effect the value is returned as it came, uncapped.
    for (const Effect& effect : unit.effects)
        if (raisesSpeed(effect.type))
            speed = std::min(speed * effect.modifier, static_cast<float>(kMaxSpeed));
    return speed;
}

void QuestModel::adjustUnitRemainingSpeed(PartyUnitModel& unit, CollisionObjectType kind)
{
    // The loss is a share of what is left, so hits compound: at 10 percent, 20 falls to 18 and
    // then to 16.2.
    if (unit.remainingSpeed > 0)
        unit.remainingSpeed *=
            1.0f - lossPercent(unitManager().getUnitSpeedConfiguration(unit.launchType), kind) * 0.01f;
}

void QuestModel::processEffectsEnemyCollision(std::vector<Effect>& effects, EnemyUnitModel& enemy)
{
    for (Effect& effect : effects) {
        if (effect.type == EffectType::FirstHit) {
            // Zero turns mark the effect as spent; `cleanEffects` removes it once the loop is
            // over, as erasing here would upset the iteration.
            effect.turns = 0;
        } else if (effect.type == EffectType::InstantKill && !enemy.boss) {
            // A boss does not get here, and the effect is then not spent: it waits for the next
            // ordinary enemy.
            enemy.hp = 0;
            effect.turns = 0;
        } else if (effect.type == EffectType::InflictStun) {
            enemy.effects.push_back(kStun.from(effect));
        }
    }
    cleanEffects(effects);
}

void QuestModel::processEffectsAllyCollision(std::vector<Effect>& effects, PartyUnitModel& ally)
{
    stackTriggers(effects, EffectType::AttackUpOnBump, EffectType::AttackUpFromBump, EffectType::SpeedUpOnBump,
                  EffectType::SpeedUpFromBump);
    // The ally must be another unit than the owner of `effects`; adding to the list being walked
    // would invalidate the loop.
    for (const Effect& effect : effects) {
        if (effect.type == EffectType::GrantAttackUp)
            ally.effects.push_back(kAllyAttack.from(effect));
        else if (effect.type == EffectType::GrantSpeedUp)
            ally.effects.push_back(kAllySpeed.from(effect));
        else if (effect.type == EffectType::GrantInvincible)
            ally.effects.push_back(kAllyInvincible.from(effect));
    }
    cleanEffects(effects);
}

void QuestModel::processEffectsWallCollision(std::vector<Effect>& effects)
{
    stackTriggers(effects, EffectType::AttackUpOnWall, EffectType::AttackUpFromWall, EffectType::SpeedUpOnWall,
                  EffectType::SpeedUpFromWall);
    cleanEffects(effects);
}

void QuestModel::processEffectsObstacleCollision(std::vector<Effect>& effects, ObstacleCategory /*category*/)
{
    // No effect is set off by an obstacle; `ShieldBreaker` does its work in
    // `getAttackForPartyUnit`.
    cleanEffects(effects);
}

void QuestModel::cleanEffects(std::vector<Effect>& effects)
{
    std::erase_if(effects, [](const Effect& effect) { return effect.turns < 1; });
}
