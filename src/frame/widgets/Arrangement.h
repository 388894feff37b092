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

struct RowPiece {
    /// A null node is left out, with its gap.
    eng::Node* node = nullptr;
    /// The room between it and the piece before.
    float gap = 0;
    /// The share of its height that lies below the row's middle.
    float anchorY = 0.5f;
};

/// A row with uneven gaps: just as wide as its pieces, and as high as the highest.
eng::Node* rowOf(const std::vector<RowPiece>& pieces);

/// Up by `distance` and down again for ever, each way gently in `seconds`.
eng::Action hovering(float distance, float seconds);
