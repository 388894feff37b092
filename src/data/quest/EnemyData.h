#pragma once

// An enemy as the server places it in a wave.

#include "data/quest/QuestTypes.h"

#include <vector>

struct EnemyAttackData {
    int bumpComboId = 0; ///< The skill that the attack fires.
    float posX = 0.0f;
    float posY = 0.0f;
    int turn = 0; ///< Turns between two firings.

    bool operator==(const EnemyAttackData&) const = default;
};

struct EnemyRewardData {
    int rewardId = 0;
    int gameItemId = 0;
    int quantity = 0;

    bool operator==(const EnemyRewardData&) const = default;
};

struct EnemyData {
    int enemyId = 0;
    int unitId = 0;
    int attack = 0;
    int hp = 0;
    float imgScale = 0.0f;
    int formationPos = 0;
    float posX = 0.0f; ///< A fraction of the arena, as is posY.
    float posY = 0.0f;
    BossType bossType = BossType::None;
    std::vector<EnemyAttackData> attacks;
    std::vector<EnemyRewardData> rewards;
    std::vector<EnemyRewardData> minigameRewards;

    bool operator==(const EnemyData&) const = default;
};
