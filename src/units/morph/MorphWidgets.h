// The boxes, tags and popups that the morph screens share.
#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class Node;
}
class GameLabel;
class MenuScene;
class Popup;

namespace MorphWidgets {

inline constexpr int kPopupZ = 2000;

/// Adds a screen's content layer midway between its header and its footer.
void addCentred(MenuScene* screen, eng::Node* contentLayer);

eng::Node* box(eng::Size size);
/// A title tab for the top edge of a box; a width of 0 fits the text.
eng::Node* tag(const std::string& text, float width = 0);

/// A closed popup with a title, whose top is at that share of its height, and a button that closes it.
Popup* notice(eng::Size size, const std::string& title, float titleHeight, const std::string& buttonText);
/// Adds centred lines of running text that hang from `top`.
GameLabel* addParagraph(eng::Node* parent, const std::string& text, float top);
GameLabel* paragraph(const std::string& text, float parentWidth);

} // namespace MorphWidgets
