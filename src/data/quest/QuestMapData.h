#pragma once

#include "data/quest/QuestStageData.h"

#include <string>
#include <vector>

/// A quest map: a planet, or the home of a special mission.
struct QuestMapData {
    int mapId = -1;
    QuestMode mode = QuestMode::None;
    std::string name;
    std::string img;
    std::string eventImg;        ///< Set only on a map that an event overlays.
    std::vector<int> unlockedBy; ///< The maps that must be cleared first, ascending.
    std::vector<QuestStageData> stages;
};
