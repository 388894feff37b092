// The tab on the top left corner of a gift's or a goal's row.
#pragma once

#include <string>

namespace eng {
class Node;
}

/// Gold marks what is new, and blue what is done.
enum class BadgeLook { Gold, Blue };

inline constexpr int kCornerBadgeZ = 2;

/// `stretch` scales the backing's width.
eng::Node* createCornerBadge(const std::string& text, float fontSize, BadgeLook look, float stretch);
