#pragma once

// What a cleared stage gives.

#include "data/unit/UserUnit.h"

#include <string>
#include <vector>

struct QuestRewardData {
    int gameItemId = 0;
    int quantity = 0;
    bool isNew = false; ///< A unit that the player has never owned.

    bool operator==(const QuestRewardData&) const = default;
};

/// A unit of the party with its owner, and the item that its loot won, if any.
struct QuestLootUnitData {
    int uid = 0;
    std::string name;
    int level = 0;
    int gameItemId = -1;
    int quantity = 0;
    bool isNew = false;
    UserUnit unit;
};

/// Summoning points earned by taking an ally along.
struct QuestAllyRewardData {
    int uid = 0;
    int gachaPoint = 0;
};

struct QuestCompleteRewardData {
    std::vector<QuestRewardData> completeRewards;
    std::vector<QuestRewardData> speedClearRewards;
    std::vector<QuestLootUnitData> lootUnits;
    std::vector<QuestRewardData> initialCompleteRewards;
    std::vector<QuestRewardData> allRewards; ///< Every reward in the answer's order, whatever its origin.
    std::vector<QuestAllyRewardData> allyRewards;
};
