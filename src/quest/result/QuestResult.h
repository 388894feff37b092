// The screen that follows a won battle: the stage's crates and the party's loot chances.
#pragma once

#include "data/quest/QuestCompleteRewardData.h"
#include "frame/BaseScene.h"

class QuestResult : public BaseScene {
public:
    /// `otherUnits` holds one unit of each other player in the party.
    static eng::Scene* createScene(int stageId, std::vector<QuestRewardData> complete,
                                   std::vector<QuestRewardData> speedClear, std::vector<QuestLootUnitData> lootUnits,
                                   std::vector<QuestRewardData> initialComplete,
                                   std::vector<QuestRewardData> allRewards,
                                   std::vector<QuestAllyRewardData> allyRewards, std::vector<UserUnit> otherUnits);
};
