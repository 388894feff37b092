// Colours as bytes, without and with alpha.
#pragma once

#include <cstdint>

namespace eng {

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    // Opaque white is also the neutral colour for multiplication.
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4() = default;
    constexpr Color4(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    // Not explicit, so a Color3 can be given where a Color4 is wanted and counts as opaque.
    constexpr Color4(Color3 rgb, std::uint8_t alpha = 255) : Color4(rgb.r, rgb.g, rgb.b, alpha) {}

    constexpr bool operator==(const Color4&) const = default;

    // Drops alpha and leaves the channels as they are; it does not undo premultiplied().
    constexpr Color3 rgb() const { return {r, g, b}; }
    /// The form that textures and vertices hold.
    constexpr Color4 premultiplied() const { return {scaled(r, a), scaled(g, a), scaled(b, a), a}; }
    // Tints channel by channel, alpha included. A channel of 255 leaves the other colour's channel
    // unchanged, and 0 clears it.
    constexpr Color4 operator*(Color4 o) const
    {
        return {scaled(r, o.r), scaled(g, o.g), scaled(b, o.b), scaled(a, o.a)};
    }

private:
    static constexpr std::uint8_t scaled(int value, int by)
    {
        // Adding 127 makes the division round to the nearest value: 150 by 100 is 15000, and 15127
        // / 255 gives 59, where plain division would give 58. The largest case, 255 by 255, gives
        // 255, so the result fits a byte.
        return static_cast<std::uint8_t>((value * by + 127) / 255);
    }
};

namespace Colors {
inline constexpr Color3 White{255, 255, 255};
inline constexpr Color3 Black{0, 0, 0};
inline constexpr Color3 Gray{166, 166, 166};
inline constexpr Color3 Red{255, 0, 0};
inline constexpr Color3 Green{0, 255, 0};
inline constexpr Color3 Blue{0, 0, 255};
inline constexpr Color3 Yellow{255, 255, 0};
inline constexpr Color3 Orange{255, 127, 0};
inline constexpr Color3 Magenta{255, 0, 255};
inline constexpr Color4 Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace eng
