#pragma once

#include <vector>

enum class TrackQuestStatus { Won = 0, Lost = 1, Quit = 2 };

/// What analytics needs to know of a battle that has ended. The battle screen fills it.
struct TrackedQuest {
    int stageId = 0;
    bool isMultiplayer = false;
    std::vector<int> userUnitIds; ///< In party order.
    std::vector<int> battleIds;   ///< The stage's waves, in order.
    int currentBattle = -1;       ///< Index into `battleIds`; may lie outside it.
};
