// How a node's pixels combine with what is already drawn. Textures and colours are premultiplied by their alpha.
#pragma once

namespace eng {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha, DestinationColor };

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kAdditiveBlend{BlendFactor::One, BlendFactor::One};

} // namespace eng
