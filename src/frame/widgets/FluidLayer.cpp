/*
 * Rescales each child's position with the layer: x 30 in a width of 100 becomes 60 in 200.
 */
#include "frame/widgets/FluidLayer.h"

using namespace eng;

FluidLayer* FluidLayer::create()
{
    return make<FluidLayer>();
}

void FluidLayer::setContentSize(Size size)
{
    const Size old = getContentSize();
    for (const auto& child : getChildren()) {
        // A zero old width gives no ratio, so x is kept.
        if (old.width != 0)
            child->setPositionX(child->getPositionX() / old.width * size.width);
        if (old.height != 0)
            child->setPositionY(child->getPositionY() / old.height * size.height);
    }
    Layer::setContentSize(size);
}
