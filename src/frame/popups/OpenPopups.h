// Telling whether a screen has a popup up, for those who must keep its dimming in step.
#pragma once

namespace eng {
class Node;
}

/// Whether one of the screen's own children is an open popup.
bool hasOpenPopup(const eng::Node* screen);
