// A node whose children show only where its stencil has geometry, however transparent.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace eng {

class ClippingNode : public Node {
public:
    /// The stencil is placed as a child would be, and may be some node's child as well.
    static ClippingNode* create(Node* stencil = nullptr);
    /// Of the given size, clipping to it.
    static ClippingNode* create(Size window);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Ref<Node> stencil_;
    /// Set while the stencil is just this rectangle.
    std::optional<Rect> window_;
};

} // namespace eng
