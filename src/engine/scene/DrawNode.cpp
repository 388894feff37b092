/*
 * Turns each shape into coloured triangles in the node's own space when it is added, and on each
 * draw only transforms and tints them. Dots, segments, rectangles and borders all end up in
 * fill().
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {

DrawNode* DrawNode::create()
{
    return make<DrawNode>();
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4 color)
{
    // With both ends in one place the two half circles close into a full one.
    drawSegment(centre, centre, radius, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4 color)
{
    // One convex outline of two half circles, so that a translucent segment never overlaps itself.
    const int steps = static_cast<int>(std::clamp(radius * 2, 4.f, 48.f));
    // Points from the line's start to its left edge; turning it by half a circle sweeps round the
    // back to the right edge.
    const Vec2 side = Vec2(0, radius).rotated((to - from).angle());
    std::vector<Vec2> outline;
    for (int i = 0; i <= steps; ++i)
        outline.push_back(from + side.rotated(kPi * static_cast<float>(i) / static_cast<float>(steps)));
    // Mirrors the first half circle about the line's middle, which continues the outline in the
    // same direction. A radius of 10 gives 20 steps, so 21 points at each end, 42 corners and 40
    // triangles.
    for (int i = 0; i <= steps; ++i)
        outline.push_back(to - (outline[static_cast<std::size_t>(i)] - from));
    fill(outline, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Color4 fillColor, float borderWidth, Color4 border)
{
    fill(corners, fillColor);
    if (borderWidth <= 0 || border.a == 0)
        return;
    // The remainder joins the last corner to the first.
    for (std::size_t i = 0; i < corners.size(); ++i)
        drawSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth / 2, border);
}

void DrawNode::drawRect(Rect rect, Color4 fillColor, float borderWidth, Color4 border)
{
    drawPolygon({rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}},
                fillColor, borderWidth, border);
}

void DrawNode::fill(const std::vector<Vec2>& corners, Color4 color)
{
    // A fan from the first corner, which is why the outline must be convex. Fewer than three
    // corners add nothing.
    for (std::size_t i = 2; i < corners.size(); ++i)
        triangles_.push_back({{corners[0], corners[i - 1], corners[i]}, color});
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld)
{
    const Color4 tint = getDisplayedColor();
    for (const auto& [corners, color] : triangles_)
        renderer.drawTriangle({nullptr, blend_},
                              {toWorld.apply(corners[0]), toWorld.apply(corners[1]), toWorld.apply(corners[2])},
                              (color * tint).premultiplied());
}

} // namespace eng
