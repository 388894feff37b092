/*
 * Measures nodes by their bounding box in the parent's space, and resizes them by changing their
 * scale while the content size stays as it is.
 */
#include "engine/scene/Layout.h"

#include "engine/host/View.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace eng {

Size visibleSize()
{
    const View* view = director().getView();
    return view ? view->getDesignSize() : Size(320, 568);
}

float leftOf(const Node* node)
{
    return node->getBoundingBox().minX();
}
float rightOf(const Node* node)
{
    return node->getBoundingBox().maxX();
}
float bottomOf(const Node* node)
{
    return node->getBoundingBox().minY();
}
float topOf(const Node* node)
{
    return node->getBoundingBox().maxY();
}
float widthOf(const Node* node)
{
    return node->getBoundingBox().size.width;
}
float heightOf(const Node* node)
{
    return node->getBoundingBox().size.height;
}

// Multiplies the present scales, so uneven scaling keeps its proportions: a box 200 wide with a
// limit of 100 halves both.
void shrinkToWidth(Node* node, float limit)
{
    if (!node || widthOf(node) <= limit)
        return;
    const float factor = limit / widthOf(node);
    node->setScale(node->getScaleX() * factor, node->getScaleY() * factor);
}

// Replaces the scale: 100 by 50 in a box of 200 by 200 gives min(2, 4) = 2. An empty node keeps
// its scale.
void scaleToFit(Node* node, Size box)
{
    const Size size = node ? node->getContentSize() : Size();
    if (size.width > 0 && size.height > 0)
        node->setScale(std::min(box.width / size.width, box.height / size.height));
}

} // namespace eng
