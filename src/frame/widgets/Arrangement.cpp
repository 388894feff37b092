#include "frame/widgets/Arrangement.h"

#include "engine/scene/Sprite.h"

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

void lineUp(Node* row, float gap)
{
    if (row->getChildren().empty())
        return;
    const float height = heightOf(row->getChildren().front());
    float x = 0;
    for (Node* item : row->getChildren()) {
        item->setAnchorPoint(Anchor::MiddleLeft);
        item->setPosition(x, height / 2);
        x += widthOf(item) + gap;
    }
    row->setContentSize({x - gap, height});
}

Action hovering(float distance, float seconds)
{
    const auto drift = [seconds](float y) { return act::easeSineInOut(act::moveBy(seconds, {0, y})); };
    return act::forever(act::sequence(drift(distance), drift(-distance)));
}
