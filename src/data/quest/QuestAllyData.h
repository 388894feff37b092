#pragma once

#include "data/unit/UserUnit.h"

#include <string>

/// Another player whose unit can be taken along on a stage.
struct QuestAllyData {
    int uid = 0;
    std::string name;
    int level = 0;
    int gachaPoint = 0; ///< Summoning points that this ally earns the player.
    UserUnit unit;
};
