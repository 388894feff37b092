// A texture that nodes can be drawn into at any time. Its picture is upside down: flip the sprite that shows it.
#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace eng {

class Node;

class RenderTexture : public Object {
public:
    /// The size is in points.
    static RenderTexture* create(Size size);
    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    /// Clears to transparent and draws the nodes in order, each placed as if the texture were its parent.
    void render(const std::vector<Node*>& nodes);
    Texture* getTexture() const { return texture_; }

private:
    Ref<Texture> texture_;
    unsigned framebuffer_ = 0;
};

} // namespace eng
