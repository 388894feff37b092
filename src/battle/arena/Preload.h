// Loading a battle's effects before its first frame, so that none reads a file while it plays.
#pragma once

#include "data/quest/QuestStageData.h"

/// Loads the battle's sounds, movies and particle files, and the stage's floor, into the engine's caches.
void preload(const QuestStageData& stage);
