/*
 * Stores a whole battle state, starting at QuestState and going down through its units,
 * projectiles, field objects and queued events, with one function both writing and reading each
 * struct. Events, points and enemy rewards go through the included layouts, so a change there
 * changes this form too. The structs laid out here have all their fields listed; one added to a
 * struct but not to its list would come back from readArchive with its default value.
 */
#pragma once

// The binary form of a battle state.
// Saved files and other players rely on the order of the fields.

#include "data/archive/GameEventLayout.h"
#include "data/archive/GeometryLayout.h"
#include "data/archive/QuestBattleDataLayout.h"
#include "data/battle/QuestState.h"

template <class Archive>
void serialize(Archive& archive, SkillComponent& component)
{
    archive(component.type, component.level, component.modifier);
}

template <class Archive>
void serialize(Archive& archive, Effect& effect)
{
    // The modifier comes second here but last in a SkillComponent.
    archive(effect.type, effect.modifier, effect.turns, effect.level);
}

template <class Archive>
void serialize(Archive& archive, WeakSpotModel& spot)
{
    archive(spot.posn, spot.radius, spot.active, spot.lastCollided);
}

template <class Archive>
void serialize(Archive& archive, PartyUnitModel& unit)
{
    archive(unit.unitID, unit.hp, unit.attack, unit.speed, unit.element, unit.launchType, unit.maxTurns, unit.power,
            unit.superPower, unit.ability, unit.posn, unit.radius, unit.direction, unit.velocity, unit.superPowerTurns,
            unit.showAim, unit.remainingSpeed, unit.freezeFrame, unit.partyCollided, unit.wallCollided,
            unit.lastCollidedID, unit.effects, unit.path, unit.ownerUID, unit.objectID);
}

template <class Archive>
void serialize(Archive& archive, EnemyUnitModel& enemy)
{
    // The powers are a list of lists, each with its own count: two attacks with one and three
    // components give 2, then 1 and a component, then 3 and three components.
    archive(enemy.unitID, enemy.posn, enemy.radius, enemy.hp, enemy.element, enemy.attack, enemy.group, enemy.boss,
            enemy.bossType, enemy.powers, enemy.effects, enemy.powerTurns, enemy.maxTurns, enemy.rewards,
            enemy.minigameRewards, enemy.weakspots, enemy.objectID, enemy.enemyID, enemy.formationIndex);
}

template <class Archive>
void serialize(Archive& archive, ProjectileModel& shot)
{
    archive(shot.type, shot.modifier, shot.posn, shot.velocity, shot.radius, shot.duration, shot.maxDuration,
            shot.delay, shot.collisions, shot.collided, shot.element, shot.ownerIndex, shot.isEnemy, shot.componentTag,
            shot.projectileIndex, shot.active, shot.path);
}

template <class Archive>
void serialize(Archive& archive, ShieldModel& shield)
{
    // The owner id refers to an enemy's formationIndex, which is stored too, so the link survives
    // a reload.
    archive(shield.posn, shield.radius, shield.hp, shield.objectID, shield.element, shield.ownerID);
}

template <class Archive>
void serialize(Archive& archive, GyropadModel& pad)
{
    archive(pad.posn, pad.radius, pad.objectID, pad.angle, pad.limit, pad.rotationSpeed, pad.holdingFrame,
            pad.isActive);
}

template <class Archive>
void serialize(Archive& archive, PowerUpModel& powerUp)
{
    archive(powerUp.type, powerUp.posn, powerUp.radius, powerUp.upgradeTurn, powerUp.turn, powerUp.maxLevel,
            powerUp.level, powerUp.collected);
}

template <class Archive>
void serialize(Archive& archive, QuestState& state)
{
    // The queue is stored as its count, then each frame with its events in rising order of frame,
    // so the keys -2 and -1 come before frame 0.
    archive(state.round, state.activeUnit, state.hp, state.parTurns, state.turns, state.frames,
            state.componentsActivated, state.weakSpot, state.partyUnits, state.enemyUnits, state.powerUps,
            state.projectiles, state.eventQueue, state.shields, state.gyropads, state.newRound, state.enemyTurnLast);
}
