// Picks where the random player touches: mostly on something that listens and can be reached, and the more likely the
// less it has been tried, which is what leads a run into the far corners of the game.
#pragma once

#include "engine/scene/Node.h"
#include "tests/support/game/monkey/Dice.h"

#include <map>
#include <string>
#include <vector>

class TouchTargets {
public:
    explicit TouchTargets(Dice& dice) : dice_(dice) {}

    /// `nodes` is the running scene, back to front. With `pictures`, also the pictures shown inside something that
    /// listens, which may be all of it that can be grabbed.
    eng::Vec2 pick(const std::vector<eng::Node*>& nodes, bool pictures = false);

private:
    struct Target {
        const eng::Node* node;
        eng::Vec2 point;
    };

    /// With `anyListener`, also those that are hidden or covered.
    std::vector<Target> targetsAmong(const std::vector<eng::Node*>& nodes, bool anyListener, bool pictures);

    Dice& dice_;
    std::map<std::string, int> tries_;
};
