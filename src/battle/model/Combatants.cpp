/*
 * Builds battle models by joining two sources: the record says how strong a particular unit or
 * obstacle is, and the unit catalogue supplies what is common to its kind, such as the element and
 * the skills. Skills are looked up by id and copied as components, so the models keep no link to
 * the catalogue. Each model also draws its own object id from `QuestModel`.
 */
#include "battle/model/Combatants.h"

#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"
#include "data/unit/UnitManager.h"

#include <algorithm>

namespace {

/// The speed stat that gives the highest launch speed.
constexpr float kTopSpeedStat = 50000.0f;

std::vector<SkillComponent> componentsOf(int skillId)
{
    std::vector<SkillComponent> components;
    for (const ComponentData& component : unitManager().getSkillDataById(skillId).components)
        components.push_back({component.type, component.level, component.modifier});
    return components;
}

// Scales the speed stat to a launch speed. A total of 25000 gives half of `kMaxSpeed`; totals
// above 50000 are held at the maximum, and very small ones are raised to 1 so that the unit still
// moves.
int launchSpeedOf(const UserUnit& unit)
{
    const float share = static_cast<float>(unit.speed + unit.additiveSpeed) / kTopSpeedStat;
    return std::clamp(rules::truncated(share * QuestModel::kMaxSpeed), 1, QuestModel::kMaxSpeed);
}

} // namespace

PartyUnitModel makePartyUnit(const UserUnit& unit)
{
    const UnitInfo info = unitManager().getUnitInfoByUnitId(unit.unitId);
    PartyUnitModel model;
    model.unitID = unit.unitId;
    // Health and attack are the base value plus the additive one, just as the speed is.
    model.hp = unit.hp + unit.additiveHp;
    model.attack = unit.attack + unit.additiveAttack;
    model.speed = launchSpeedOf(unit);
    model.element = info.element;
    model.launchType = info.launchType;
    model.power = componentsOf(info.powerId);
    model.superPower = componentsOf(info.superPowerId);
    model.ability = componentsOf(info.abilityId);
    model.maxTurns = info.turns;
    // The countdown starts at its full length, so the super power is not ready at once unless the
    // catalogue gives zero turns.
    model.superPowerTurns = info.turns;
    model.lastCollidedID = -1;
    model.objectID = QuestModel::generateObjectID();
    model.ownerUID = unit.owner.uid;
    return model;
}

EnemyUnitModel makeEnemy(const EnemyData& record, int index)
{
    const UnitInfo info = unitManager().getUnitInfoByUnitId(record.unitId);
    EnemyUnitModel enemy;
    enemy.unitID = record.unitId;
    enemy.enemyID = record.enemyId;
    // Records from the resume file or from another player come without their formation position.
    enemy.formationIndex = record.formationPos != 0 ? record.formationPos : index + 1;
    enemy.hp = record.hp;
    enemy.attack = record.attack;
    enemy.element = info.element;
    enemy.group = info.group;
    enemy.bossType = record.bossType;
    // Derived from `bossType`; code that changes one has to keep the other in step.
    enemy.boss = record.bossType != BossType::None;
    enemy.objectID = QuestModel::generateObjectID();
    // The three lists run in parallel: one index stands for the same attack in all of them.
    // `powerTurns` is the running countdown and `maxTurns` the value to which the enemy turn
    // resets it.
    for (const EnemyAttackData& attack : record.attacks) {
        enemy.powers.push_back(componentsOf(attack.bumpComboId));
        enemy.powerTurns.push_back(attack.turn);
        enemy.maxTurns.push_back(attack.turn);
    }
    enemy.rewards = record.rewards;
    enemy.minigameRewards = record.minigameRewards;
    enemy.weakspots = unitManager().getWeakSpotAnglesByUnitId(record.unitId);
    return enemy;
}

ShieldModel makeShield(const BattleShieldData& placed)
{
    const ShieldData& record = placed.shield;
    // An owner id is kept only for an enemy's shield; any other shield gets 0, even if its record
    // carries an id.
    const bool owned = placed.battleObstacle.owner == ObstacleOwner::Enemy;
    return {.posn = {record.centerX, record.centerY},
            .radius = static_cast<float>(record.collisionRadius),
            .hp = record.hp,
            .objectID = QuestModel::generateObjectID(),
            .element = record.element,
            .ownerID = owned ? placed.battleObstacle.ownerId : 0};
}

// The sign of the rotation speed holds the direction: a speed of 3 becomes -3 for direction 0 and
// stays 3 otherwise. A pad without uses left in its limit starts inactive, and the aim guides
// ignore it.
GyropadModel makeGyropad(const BattleGyropadData& placed)
{
    const GyropadData& record = placed.pad;
    return {.posn = {record.centerX, record.centerY},
            .radius = static_cast<float>(record.collisionRadius),
            .objectID = QuestModel::generateObjectID(),
            .angle = record.angle,
            .limit = record.limit,
            .rotationSpeed = record.direction == 0 ? -record.speed : record.speed,
            .holdingFrame = 0,
            .isActive = record.limit > 0};
}
