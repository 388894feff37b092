// Nodes that start as large as the screen and are positioned by their corner: layers, colour layers and scenes.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

/// A rectangle filled with the node's colour and opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// The root of a tree that the director can run.
class Scene : public Layer {
public:
    static Scene* create();
};

} // namespace eng
