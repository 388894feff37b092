// The item ids of the morph materials. Crystals and gems come in the order of the elements.
#pragma once

namespace MorphMaterials {

inline constexpr int kPebble = 1;
inline constexpr int kStone = 2;
inline constexpr int kJewel = 3;
inline constexpr int kFirstCrystal = 4;
inline constexpr int kFirstGem = 9;
inline constexpr int kMegaOrb = 14;

/// Crystals and gems, which the Morph Mining event yields.
constexpr bool isMined(int material)
{
    return material >= kFirstCrystal && material < kMegaOrb;
}

} // namespace MorphMaterials
