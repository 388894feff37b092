// Lays labels, icons and buttons out side by side.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

struct RowPiece {
    /// A null node is left out, with its gap.
    eng::Node* node = nullptr;
    /// The room between it and the piece before.
    float gap = 0;
    /// The share of its height that lies below the row's middle.
    float anchorY = 0.5f;
};

/// A node just as wide as its pieces, and as high as the highest.
eng::Node* createRow(const std::vector<RowPiece>& pieces);
