#pragma once

// Everything needed to play a stage: its waves, with their enemies and obstacles.

#include "data/obstacle/ObstacleData.h"
#include "data/quest/EnemyData.h"
#include "data/quest/QuestStageData.h"

#include <vector>

/// Where an obstacle stands and what it drops.
struct BattleObstacleData {
    int obstacleId = -1;
    ObstacleOwner owner = ObstacleOwner::None;
    int ownerId = 0;
    float posX = 0.0f;
    float posY = 0.0f;
    std::vector<EnemyRewardData> rewards;

    bool operator==(const BattleObstacleData&) const = default;
};

struct BattleShieldData {
    ShieldData shield;
    BattleObstacleData battleObstacle;

    bool operator==(const BattleShieldData&) const = default;
};

struct BattleGyropadData {
    GyropadData pad;
    BattleObstacleData battleObstacle;

    bool operator==(const BattleGyropadData&) const = default;
};

/// One wave.
struct BattleData {
    int battleId = 0;
    int stageId = 0;
    std::vector<EnemyData> enemies;
    std::vector<BattleShieldData> shields;
    std::vector<BattleGyropadData> gyropads;

    bool operator==(const BattleData&) const = default;
};

struct QuestBattleData {
    QuestStageData stage;
    std::vector<BattleData> battles;

    bool operator==(const QuestBattleData&) const = default;
};
