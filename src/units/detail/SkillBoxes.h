// The pieces in which a unit's skills and traits are shown.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class NineSlice;
class Node;
} // namespace eng
class GameLabel;
struct UnitInfo;

namespace SkillBoxes {

inline constexpr eng::Color3 kTitleColor{143, 210, 255};
inline constexpr eng::Color3 kTurnsColor{246, 0, 7};
inline constexpr float kBoxWidth = 264;

/// A small dark plate with a title, which stands `titleShift` right of its middle.
eng::NineSlice* caption(const std::string& title, eng::Size size, float fontSize, eng::Color3 color,
                        float titleShift = 0);
/// A skill's name in a column 100 wide.
GameLabel* skillName(int skillId, float fontSize);
/// How long a super power takes to charge, in red italics.
GameLabel* turnsLabel(int turns, float fontSize);

// The three boxes of the full description, each `kBoxWidth` wide and at least 36 high.

/// Type, group and passive.
eng::Node* traitsBox(const UnitInfo& info);
/// These grow with the skill's description. Without a unit they show their titles alone.
eng::Node* superPowerBox(const UnitInfo& info, bool hasUnit);
eng::Node* bumpBox(const UnitInfo& info, bool hasUnit);

} // namespace SkillBoxes
