/*
 * Makes the rows of a list, measures them and places them one after another from an edge of the
 * layer.
 */
#include "frame/widgets/RowStack.h"

using namespace eng;

Rows makeRows(int count, const std::function<Node*(int index)>& makeRow)
{
    Rows rows;
    for (int index = 0; index < count; ++index) {
        Node* row = makeRow(index);
        rows.emplace_back(row ? row : Node::create());
    }
    return rows;
}

float stackedHeight(const Rows& rows, float gap)
{
    float height = 0;
    // Rows of 50 and 30 with a gap of 10 give 100, as the last gap counts too.
    for (const Node* row : rows)
        height += row->getContentSize().height + gap;
    return height;
}

void stackDownwards(Node* layer, const Rows& rows, float gap, float margin)
{
    // With a margin of 5, the same rows have their tops 5 and 65 below the layer's top.
    float depth = margin;
    for (Node* row : rows) {
        layer->add(row, Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, depth), row->getZOrder());
        depth += row->getContentSize().height + gap;
    }
}

void stackUpwards(Node* layer, const Rows& rows, float gap)
{
    float rise = 0;
    for (Node* row : rows) {
        layer->add(row, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, rise), row->getZOrder());
        rise += row->getContentSize().height + gap;
    }
}
