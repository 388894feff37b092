/*
 * Turns a quest's stage and its waves into bytes and back. One function for each struct serves
 * both directions, because the archive passed in decides whether the call writes or reads. Work
 * starts at QuestBattleData and descends to the smallest records, with cereal picking the overload
 * by each field's type. The bytes hold no field names, so a reordered list can still be read
 * without an error, into the wrong fields.
 */
#pragma once

// The binary form of a stage and its waves.
// Saved files and other players rely on the order of the fields.

#include "data/archive/Archive.h"
#include "data/quest/QuestBattleData.h"

template <class Archive>
void serialize(Archive& archive, QuestStageRewardData& reward)
{
    archive(reward.questStageRewardId, reward.rewardTrigger, reward.gameRewardId, reward.quantity);
}

/// The quest mode is left out.
template <class Archive>
void serialize(Archive& archive, QuestStageData& stage)
{
    // Reading does not touch the mode, so a stage that comes from readArchive has the mode of a
    // newly made QuestStageData.
    archive(stage.stageId, stage.mapId, stage.element, stage.name, stage.imgBg, stage.imgBorder, stage.imgDrop,
            stage.cost, stage.gainXP, stage.speedClear, stage.stageAvailable, stage.rewards, stage.elements);
}

template <class Archive>
void serialize(Archive& archive, EnemyAttackData& attack)
{
    archive(attack.bumpComboId, attack.posX, attack.posY, attack.turn);
}

// EnemyUnitModel holds lists of this struct as well, so a change here also alters the form of a
// battle state.
template <class Archive>
void serialize(Archive& archive, EnemyRewardData& reward)
{
    archive(reward.rewardId, reward.gameItemId, reward.quantity);
}

/// The formation position is left out.
template <class Archive>
void serialize(Archive& archive, EnemyData& enemy)
{
    archive(enemy.enemyId, enemy.unitId, enemy.attack, enemy.hp, enemy.imgScale, enemy.posX, enemy.posY, enemy.bossType,
            enemy.attacks, enemy.rewards, enemy.minigameRewards);
}

template <class Archive>
void serialize(Archive& archive, ShieldData& shield)
{
    archive(shield.shieldId, shield.element, shield.name, shield.img, shield.hp, shield.skillId, shield.gameRewardId,
            shield.quantity, shield.centerX, shield.centerY, shield.collisionRadius);
}

template <class Archive>
void serialize(Archive& archive, GyropadData& pad)
{
    archive(pad.padId, pad.angle, pad.direction, pad.limit, pad.speed, pad.isActive, pad.centerX, pad.centerY,
            pad.collisionRadius);
}

template <class Archive>
void serialize(Archive& archive, BattleObstacleData& obstacle)
{
    archive(obstacle.obstacleId, obstacle.owner, obstacle.ownerId, obstacle.posX, obstacle.posY, obstacle.rewards);
}

template <class Archive>
void serialize(Archive& archive, BattleShieldData& placed)
{
    archive(placed.shield, placed.battleObstacle);
}

template <class Archive>
void serialize(Archive& archive, BattleGyropadData& placed)
{
    archive(placed.pad, placed.battleObstacle);
}

template <class Archive>
void serialize(Archive& archive, BattleData& wave)
{
    archive(wave.battleId, wave.stageId, wave.enemies, wave.shields, wave.gyropads);
}

template <class Archive>
void serialize(Archive& archive, QuestBattleData& data)
{
    // Nothing marks where the stage ends, so a field added to it shifts the bytes of the waves
    // behind it.
    archive(data.stage, data.battles);
}
