// The list of goals, open or claimed.
#pragma once

#include "frame/menu/MenuListScene.h"

class Goal : public MenuListScene {
public:
    enum class GoalFilter { All = 0, Single = 1, Coop = 2 };

    static eng::Scene* createScene(bool claimed, GoalFilter filter);
};
