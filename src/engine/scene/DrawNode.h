// A node that shows flat shapes, kept until it is cleared.
#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng {

class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawDot(Vec2 centre, float radius, Color4 color);
    /// A line with round ends, twice the radius wide.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4 color);
    /// A convex polygon; the border is drawn along its edges, `borderWidth` wide.
    void drawPolygon(const std::vector<Vec2>& corners, Color4 fill, float borderWidth = 0,
                     Color4 border = Colors::Clear);
    void drawRect(Rect rect, Color4 fill, float borderWidth = 0, Color4 border = Colors::Clear);
    void clear() { triangles_.clear(); }
    void setBlend(Blend blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Triangle {
        std::array<Vec2, 3> corners;
        Color4 color;
    };

    void fill(const std::vector<Vec2>& corners, Color4 color);

    std::vector<Triangle> triangles_;
    Blend blend_;
};

} // namespace eng
