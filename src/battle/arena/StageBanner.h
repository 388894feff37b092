// The panel with the planet's and the stage's names that slides in as a battle begins.
#pragma once

#include "data/quest/QuestStageData.h"
#include "engine/scene/Node.h"

/// The banner removes itself.
void showStageBanner(eng::Node* screen, const QuestStageData& stage);
