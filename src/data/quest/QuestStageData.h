#pragma once

#include "data/quest/QuestTypes.h"
#include "data/unit/Element.h"

#include <string>
#include <vector>

/// A reward that a stage promises. The all-zero record stands for no reward.
struct QuestStageRewardData {
    int questStageRewardId = 0;
    RewardTrigger rewardTrigger = RewardTrigger::None;
    int gameRewardId = 0;
    int quantity = 0;

    bool operator==(const QuestStageRewardData&) const = default;
};

/// One stage of a quest map.
struct QuestStageData {
    int stageId = -1;
    int mapId = 0;
    QuestMode mode = QuestMode::None;
    Element element = Element::None;
    std::string name;
    std::string imgBg;
    std::string imgBorder;
    std::string imgDrop;
    int cost = 0; ///< Energy.
    int gainXP = 0;
    int speedClear = 0; ///< Turns within which the boss must fall for a speed clear.
    StageAvailable stageAvailable = StageAvailable::None;
    std::vector<QuestStageRewardData> rewards;
    std::vector<Element> elements; ///< Ascending, without repeats.

    bool operator==(const QuestStageData&) const = default;
};
