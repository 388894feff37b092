#pragma once

// Finding the screen that is showing, and starting the scene stack afresh. The rest is the director's.

#include "frame/Screen.h"

#include <vector>

namespace eng {
class Scene;
}

class BaseScene;

/// The screens among the running scene's children: normally one, and none before the first scene runs.
std::vector<BaseScene*> runningScreens();
/// The first of them, or null.
BaseScene* runningScreen();
bool isScreenRunning(Screen id);

/// Pops to the first scene and replaces it.
void resetSceneStack(eng::Scene* root);
