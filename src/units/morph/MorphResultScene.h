#pragma once

#include "frame/menu/MenuScene.h"

/// Follows a successful morph: the materials are drawn into the old form, and the card of the new one takes its place.
class MorphResultScene : public MenuScene {
public:
    static MorphResultScene* create(int oldUnitId, int newUserUnitId);
    static eng::Scene* createScene(int oldUnitId, int newUserUnitId);
    bool init(int oldUnitId, int newUserUnitId);

private:
    void showMorphAnimation();

    int newUserUnitId_ = 0;
    int oldUnitId_ = 0;
};
