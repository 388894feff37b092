/*
 * Composes nodes into pictures and horizontal rows, whose content size is worked out from their
 * items, and makes an endless up-and-down movement.
 */
#include "frame/widgets/Arrangement.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace eng;

Node* pictureNode(const std::string& file)
{
    Sprite* picture = Sprite::create(file);
    Node* node = Node::create(picture ? picture->getContentSize() : visibleSize());
    node->add(picture, Anchor::Middle, centred);
    return node;
}

Node* rowOf(const std::vector<Node*>& items, float gap)
{
    Node* row = Node::create();
    for (Node* item : items)
        row->addChild(item);
    lineUp(row, gap);
    return row;
}

Node* rowOf(const std::vector<RowPiece>& pieces)
{
    float height = 0;
    for (const RowPiece& piece : pieces)
        height = std::max(height, piece.node ? heightOf(piece.node) : 0);

    auto* row = Node::create();
    float right = 0;
    for (const auto& [node, gap, anchorY] : pieces) {
        if (!node)
            continue;
        // The gap lies before its piece and is dropped for the first one shown. Widths 20 and 30
        // with gaps of 5 end at 20 and 55; a null piece between them adds neither width nor gap.
        const float left = row->getChildren().empty() ? 0 : right + gap;
        right = rightOf(row->add(node, {0, anchorY}, {left, height / 2}));
    }
    row->setContentSize({right, height});
    return row;
}

void lineUp(Node* row, float gap)
{
    if (row->getChildren().empty())
        return;
    // The first item alone sets the height, so a taller one after it sticks out.
    const float height = heightOf(row->getChildren().front());
    float x = 0;
    for (Node* item : row->getChildren()) {
        item->setAnchorPoint(Anchor::MiddleLeft);
        item->setPosition(x, height / 2);
        x += widthOf(item) + gap;
    }
    // Takes back the gap after the last item: widths 20 and 30 with a gap of 5 bring x to 60 and
    // make a row of 55.
    row->setContentSize({x - gap, height});
}

Action hovering(float distance, float seconds)
{
    const auto drift = [seconds](float y) { return act::easeSineInOut(act::moveBy(seconds, {0, y})); };
    // The two moves cancel out, so each round of twice the given seconds ends where it began.
    return act::forever(act::sequence(drift(distance), drift(-distance)));
}
