#pragma once

// What the two loading screens show on a screen's dim backing.

#include <string>

namespace eng {
class Node;
}

/// The next of the four pictures, and a tip.
void addBigLoadingScreen(eng::Node* backing);
/// The word LOADING under the looping loader.
void addNormalLoadingScreen(eng::Node* backing);
/// For a message that comes up over the normal loading screen, which would show through and around it.
void hideLoader(eng::Node* backing);

/// A random tip.
std::string getTip();
