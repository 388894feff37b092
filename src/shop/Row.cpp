/*
 * Goes over the pieces twice: the first pass finds the greatest height, so that the second can set
 * each piece on the row's middle from left to right.
 */
#include "shop/Row.h"

#include <algorithm>

using namespace eng;

Node* createRow(const std::vector<RowPiece>& pieces)
{
    float height = 0;
    for (const RowPiece& piece : pieces)
        height = std::max(height, piece.node ? heightOf(piece.node) : 0);

    auto* row = Node::create();
    float right = 0;
    for (const auto& [node, gap, anchorY] : pieces) {
        if (!node)
            continue;
        // The first piece placed gets no gap, even if null pieces came before it.
        const float left = row->getChildren().empty() ? 0 : right + gap;
        right = rightOf(row->add(node, {0, anchorY}, {left, height / 2}));
    }
    row->setContentSize({right, height});
    return row;
}
