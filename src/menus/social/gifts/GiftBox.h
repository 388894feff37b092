// The list of gifts that wait to be claimed.
#pragma once

#include "frame/menu/MenuListScene.h"

class GiftBox : public MenuListScene {
public:
    static eng::Scene* createScene();
};
