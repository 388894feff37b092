#pragma once

#include "engine/scene/Sprite.h"

class GameLabel;

/// The chest that counts down the turns left for a speed clear. It appears with the first count.
class ParChest : public eng::Sprite {
public:
    static ParChest* create();
    bool init();

    /// A par of 0 or less leaves the chest blank.
    void setPar(int par);

private:
    eng::Ref<GameLabel> label_;
};
