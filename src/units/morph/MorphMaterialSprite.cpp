/*
 * Builds the icon from layers: the frame's back, the item's picture, the item's frame and a touch
 * area over all of them. The quantity label is added only on demand, and the methods that change
 * its text, colour or blinking work on that one label.
 */
#include "units/morph/MorphMaterialSprite.h"

#include "data/item/ItemManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/morph/MorphMaterials.h"

using namespace eng;

MorphMaterialSprite* MorphMaterialSprite::create(int material)
{
    return make<MorphMaterialSprite>(material);
}

bool MorphMaterialSprite::init(int material)
{
    Sprite* back = Sprite::create("morph_material_frame_back.png");
    if (!back)
        return false;
    setContentSize(back->getContentSize());
    add(back, Anchor::Middle, centred);
    // An id of 0 or less gives just the empty back with its touch area.
    if (material > 0) {
        if (auto* picture = add(Sprite::create(itemManager().getItemById(material).img), Anchor::Middle, centred))
            shrinkToWidth(picture, 0.9f * widthOf(back));
        if (material <= MorphMaterials::kMegaOrb)
            add(Sprite::create(itemManager().getItemFrame(material)), Anchor::Middle, centred);
    }

    touchArea_ = add(TouchNode::create(getContentSize()), Anchor::Middle, centred);
    // Touches are not swallowed, so nodes beneath the icon can still react to them.
    touchArea_->enableSwallowTouch(false);
    touchArea_->enableAnimation(true);
    touchArea_->setName("morph_material_sprite_with_ID_" + std::to_string(material));
    return true;
}

void MorphMaterialSprite::addQuantity(int quantity)
{
    // Call this once for each sprite: a second label would be added beside the first, and only the
    // newer one would be updated.
    quantityLabel_ = add(outlinedLabel(std::to_string(quantity), 15), Anchor::Middle, at(0.5f, 0));
    quantityLabel_->setName("quantity");
}

void MorphMaterialSprite::updateQuantity(int quantity)
{
    if (quantityLabel_)
        quantityLabel_->setString(std::to_string(quantity));
}

void MorphMaterialSprite::setQuantityColor(Color3 color)
{
    if (quantityLabel_)
        quantityLabel_->setColor(color);
}

void MorphMaterialSprite::animateQuantityColor()
{
    if (!quantityLabel_)
        return;
    const auto then = [](Color3 color) { return act::sequence(act::delay(0.5f), act::tintTo(0, color)); };
    // Clears a blink that is already running, since this is called on every reload and endless
    // actions would pile up. Each colour is set at once after half a second's wait, so the round
    // of white, green and yellow takes 1.5 seconds.
    quantityLabel_->stopAllActions();
    quantityLabel_->runAction(
        act::forever(act::sequence(then(Colors::White), then(Colors::Green), then(Colors::Yellow))));
}

void MorphMaterialSprite::stopAnimateQuantityColor()
{
    if (quantityLabel_)
        quantityLabel_->stopAllActions();
    // The blink may have stopped on green or yellow, so the colour is put back.
    setQuantityColor(Colors::White);
}

void MorphMaterialSprite::setOnTouch(TapHandler handler)
{
    onTap(touchArea_, std::move(handler));
}
