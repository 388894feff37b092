// A ticker: a strip across which a text or any node comes in from the right, rests, and leaves to the left, for ever.
#pragma once

#include "engine/scene/Node.h"

class Telop : public eng::Node {
public:
    /// A backing of alpha 0 is left out.
    static Telop* create(const std::string& text, float width, float height, eng::Color4 backing = eng::Colors::Clear);
    static Telop* createWithNode(eng::Node* node, float width, float height, eng::Color4 backing = eng::Colors::Clear);
    virtual bool initWithText(const std::string& text, float width, float height, eng::Color4 backing);
    virtual bool initWithNode(eng::Node* node, float width, float height, eng::Color4 backing);

    void onEnter() override;

private:
    eng::Ref<eng::Node> movingNode_;
};
