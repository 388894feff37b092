#pragma once

// Turns the server's description of a stage and of its waves into records.

#include "data/quest/QuestBattleData.h"
#include "engine/core/Value.h"

QuestStageData loadStageHelper(const eng::Value& row);

/// One wave. Obstacles that the obstacle catalogue does not know are left out.
BattleData loadBattle(const eng::Value& row);
