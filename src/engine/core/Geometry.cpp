/*
 * These are the geometry operations that need roots, trigonometry or comparisons of several
 * values. Angles run two ways here: the vector functions use anticlockwise radians, while
 * composing a transform takes clockwise degrees.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Vec2::length() const
{
    return std::sqrt(lengthSquared());
}

Vec2 Vec2::normalized() const
{
    const float len = length();
    return len > 0 ? *this / len : Vec2();
}

float Vec2::angle() const
{
    return std::atan2(y, x);
}

Vec2 Vec2::rotated(float radians) const
{
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {x * cos - y * sin, x * sin + y * cos};
}

Rect Rect::intersection(const Rect& o) const
{
    const float left = std::max(minX(), o.minX()), bottom = std::max(minY(), o.minY());
    // Without overlap the difference is negative and becomes 0: spans 0 to 10 and 20 to 30 give
    // left 20 and width 0.
    return {left, bottom, std::max(0.f, std::min(maxX(), o.maxX()) - left),
            std::max(0.f, std::min(maxY(), o.maxY()) - bottom)};
}

Transform Transform::compose(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cos = std::cos(toRadians(degrees)), sin = std::sin(toRadians(degrees));
    // With 90 degrees and a scale of 1, (1, 0) goes to (0, -1), which is clockwise when y is up.
    return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const
{
    // After a turn any corner may be the outermost, so all four are mapped.
    const Vec2 p = apply(rect.origin), q = apply(Vec2(rect.maxX(), rect.minY()));
    const Vec2 r = apply(Vec2(rect.minX(), rect.maxY())), s = apply(Vec2(rect.maxX(), rect.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

std::optional<Transform> Transform::inverse() const
{
    const float det = a * d - b * c;
    // Written as a negated comparison so that a NaN determinant is refused too.
    if (!(std::abs(det) > 1e-12f))
        return std::nullopt;
    return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace eng
