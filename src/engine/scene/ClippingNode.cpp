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
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!isVisible() || !stencil_)
        return;
    const Transform toWorld = parentToWorld * getTransform();
    renderer.withStencil([&] { stencil_->visit(renderer, toWorld); }, [&] { Node::visit(renderer, parentToWorld); });
}

} // namespace eng
