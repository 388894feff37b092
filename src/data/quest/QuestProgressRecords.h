#pragma once

// What the server remembers of the player's questing.

#include "data/quest/QuestTypes.h"

#include <string>

/// The player's record on one stage in one mode.
struct UserQuestData {
    int mapId = 0;
    QuestMode mode = QuestMode::None;
    int stageId = 0;
    int completeCount = 0;
    int attemptCount = 0;
    int clearCount = 0;
};

/// When the player last bought an event type open.
struct EventQuestUnlockInfo {
    int uid = 0;
    EventType type = EventType::None;
    std::string updated;
    int updatedTimestamp = 0;
};

/// An ally whom the player has already taken along today.
struct UserQuestAllyData {
    int uid = 0;
    int allyUid = 0;
    std::string questDate;
};
