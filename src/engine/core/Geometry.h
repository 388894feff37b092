// Value types for points, sizes, rectangles and transforms. Units are points, y is up, angles turn clockwise.
#pragma once

#include <optional>

namespace eng {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180.f);
}
constexpr float toDegrees(float radians)
{
    return radians * (180.f / kPi);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py))
    {
    }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const;
    float distance(Vec2 o) const { return (*this - o).length(); }
    /// The zero vector stays zero.
    Vec2 normalized() const;
    /// Radians from the x axis, anticlockwise as in mathematics.
    float angle() const;
    /// Turned about the origin by radians, anticlockwise as in mathematics.
    Vec2 rotated(float radians) const;
};

constexpr Vec2 operator*(float k, Vec2 v)
{
    return v * k;
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h))
    {
    }

    constexpr Size operator+(Size o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(Size o) const { return {width - o.width, height - o.height}; }
    constexpr Size operator*(float k) const { return {width * k, height * k}; }
    constexpr Size operator/(float k) const { return {width / k, height / k}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(float fx, float fy) const { return {width * fx, height * fy}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W w, H h) : origin(x, y), size(w, h)
    {
    }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return {midX(), midY()}; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& o) const
    {
        return minX() <= o.maxX() && o.minX() <= maxX() && minY() <= o.maxY() && o.minY() <= maxY();
    }
    /// The shared area; of zero size when there is none.
    Rect intersection(const Rect& o) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales, then turns clockwise by degrees, then moves.
    static Transform compose(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// The transform that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// Nothing when the transform flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;
};

} // namespace eng
