// A layer whose children keep their relative positions when it is resized. It starts as large as the screen.
#pragma once

#include "engine/scene/Layer.h"

class FluidLayer : public eng::Layer {
public:
    static FluidLayer* create();

    void setContentSize(eng::Size size) override;
};
