// The vocabulary that screens are laid out in: `add(child, Anchor::TopLeft, at(0.1f, 1) + Vec2(0, -8))`.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {

class Node;

namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomMiddle{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 MiddleLeft{0, 0.5f};
inline constexpr Vec2 Middle{0.5f, 0.5f};
inline constexpr Vec2 MiddleRight{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopMiddle{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
} // namespace Anchor

/// A spot in a parent: fractions of its content size plus points. `{x, y}` or a Vec2 alone is in points.
struct Place {
    Vec2 fraction;
    Vec2 offset;

    constexpr Place(Vec2 points) : offset(points) {}
    template <class X, class Y>
    constexpr Place(X x, Y y) : offset(x, y)
    {
    }

    constexpr Vec2 in(Size parent) const { return parent.at(fraction.x, fraction.y) + offset; }
    constexpr Place operator+(Vec2 points) const
    {
        Place moved = *this;
        moved.offset += points;
        return moved;
    }
    constexpr Place operator-(Vec2 points) const { return *this + -points; }
};

constexpr Place at(float fractionX, float fractionY)
{
    Place place{0, 0};
    place.fraction = {fractionX, fractionY};
    return place;
}

inline constexpr Place centred = at(0.5f, 0.5f);

/// The size of the picture that the player sees, in points.
Size visibleSize();

// The edges and extent of a node's scaled box, in its parent's space.
float leftOf(const Node* node);
float rightOf(const Node* node);
float bottomOf(const Node* node);
float topOf(const Node* node);
float widthOf(const Node* node);
float heightOf(const Node* node);

/// Scales a node down evenly, never up, until it is no wider than the limit.
void shrinkToWidth(Node* node, float limit);
/// Scales a node evenly, up or down, so that it just fits the box.
void scaleToFit(Node* node, Size box);

} // namespace eng
