/*
 * Clips a subtree in one of two ways: by scissor while the stencil is a known rectangle that is
 * neither rotated nor skewed in the world, and otherwise by drawing the stencil node into the
 * stencil buffer.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"

namespace eng {

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

ClippingNode* ClippingNode::create(Size window)
{
    auto* stencil = DrawNode::create();
    stencil->drawRect({{}, window}, Colors::Clear);
    auto* node = create(stencil);
    node->setContentSize(window);
    // Has to follow create(stencil), whose setStencil() resets window_.
    node->window_ = Rect({}, window);
    return node;
}

void ClippingNode::setStencil(Node* stencil)
{
    stencil_ = stencil;
    window_.reset();
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld)
{
    // Without a stencil nothing is drawn, rather than everything unclipped.
    if (!isVisible() || !stencil_)
        return;
    const Transform toWorld = parentToWorld * getTransform();
    const auto content = [&] { Node::visit(renderer, parentToWorld); };
    // An upright window needs no trips through the stencil buffer.
    if (window_ && toWorld.b == 0 && toWorld.c == 0)
        renderer.withScissor(toWorld.apply(*window_), content);
    else
        renderer.withStencil([&] { stencil_->visit(renderer, toWorld); }, content);
}

} // namespace eng
