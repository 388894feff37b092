// What the tutorial's enhancement and morph steps have in common.
#pragma once

#include "data/tutorial/TutorialStep.h"

#include <functional>

class BaseScene;
class MenuScene;
class TouchNode;

namespace GrowthTutorial {

/// For the pointers at buttons and tabs.
inline constexpr int kPointerZ = 1800;

/// Whether the steps lead to a unit of this kind: the leaders that a new player chooses from.
bool isTarget(int unitId);

/// Lets the player do nothing but tap this cell of a unit list, and points at it.
void guideToCell(BaseScene* screen, TouchNode* cell);

/// Reports the step to the funnel when it is the last one completed.
void trackIfCompleted(ForcedTutorialId step);

/// Finds out whether a step's failed request was carried out all the same. If so, loads what its answer would have
/// brought and opens the next step; otherwise calls `retry`.
void recover(MenuScene* screen, ForcedTutorialId step, const std::function<void()>& retry);

} // namespace GrowthTutorial
