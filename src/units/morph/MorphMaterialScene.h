#pragma once

#include "frame/menu/MenuScene.h"

/// The screen on which the player looks through the morph materials and combines them.
class MorphMaterialScene : public MenuScene {
public:
    static eng::Scene* createScene();
};
