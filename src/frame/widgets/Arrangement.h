// Ways of putting nodes together that many screens use.
#pragma once

#include "engine/action/Actions.h"

#include <string>
#include <vector>

namespace eng {
class Node;
}

/// A plain node as large as a picture, which is its first child: a stage to lay things out on by fractions.
eng::Node* pictureNode(const std::string& file);

/// A node that holds the items from left to right, `gap` apart and centred on the height of the first.
eng::Node* rowOf(const std::vector<eng::Node*>& items, float gap);
/// Lays a row out again, and resizes it, after its items have changed their widths.
void lineUp(eng::Node* row, float gap);

/// Up by `distance` and down again for ever, each way gently in `seconds`.
eng::Action hovering(float distance, float seconds);
