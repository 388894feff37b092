// The action that takes a node from its current content size to another.
#pragma once

#include "engine/action/Actions.h"

struct TweenContentSize {
    static eng::Action create(float duration, eng::Size size) { return eng::act::resizeTo(duration, size); }
};
