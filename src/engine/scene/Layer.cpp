/*
 * Sets up nodes that start at the visible size, and draws a colour layer as one quad tinted with
 * the node's displayed colour.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"

namespace eng {

Layer* Layer::create()
{
    return make<Layer>();
}

Layer::Layer()
{
    Node::setContentSize(visibleSize());
    Node::setAnchorPoint(Anchor::Middle);
    setIgnoresAnchorForPosition(true);
}

ColorLayer* ColorLayer::create(Color4 color)
{
    return create(color, visibleSize());
}

ColorLayer* ColorLayer::create(Color4 color, Size size)
{
    auto* layer = make<ColorLayer>();
    // Colour and opacity are stored apart on the node, and draw() premultiplies them only after
    // reading the displayed result.
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    // The empty material means plain white, so the quad shows exactly the colour passed.
    renderer.drawQuad({}, toWorld, {{}, getContentSize()}, Renderer::kWholeTexture,
                      getDisplayedColor().premultiplied());
}

Scene* Scene::create()
{
    return make<Scene>();
}

} // namespace eng
