/*
 * Builds the picture of a game item: a unit as its scaled sprite, anything else as its image in a
 * frame. The icon takes the size of that picture and then gets its count. The framing and the
 * count are also open to callers that have a picture but no item.
 */
#include "menus/social/goals/RewardIcon.h"

#include "data/item/GameManager.h"
#include "data/item/ItemManager.h"
#include "engine/scene/Sprite.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitSprite.h"

using namespace eng;

namespace {

constexpr float kUnitScale = 0.68f;

Node* pictureOf(const GameItemData& item)
{
    // Units are shown without the frame that the other items get.
    if (item.itemType == GameItemType::Unit) {
        Node* unit = UnitSprite::create(item.itemId);
        unit->setScale(kUnitScale);
        return unit;
    }
    // Only morph materials have a frame of their own; the rest share the plain one.
    const bool material = item.itemType == GameItemType::MorphMaterial;
    return RewardIcon::framed(Sprite::create(item.img),
                              material ? itemManager().getItemFrame(item.itemId) : RewardIcon::kPlainFrame);
}

} // namespace

RewardIcon* RewardIcon::create(int gameItemId, int quantity)
{
    return make<RewardIcon>(gameItemId, quantity);
}

bool RewardIcon::init(int gameItemId, int quantity)
{
    const GameItemData item = gameManager().getGameItemById(gameItemId);
    // An unknown item still counts as a success, so create yields an empty icon rather than a
    // failure.
    if (item.id <= 0)
        return true;
    Node* picture = pictureOf(item);
    // The bounding box includes the scale, so a unit counts at 0.68 of its size.
    setContentSize(picture->getBoundingBox().size);
    add(picture, Anchor::Middle, centred);
    addCount(this, quantity);
    return true;
}

Node* RewardIcon::framed(Sprite* picture, const std::string& frameFile)
{
    Sprite* frame = Sprite::create(frameFile);
    Node* node = Node::create(frame ? frame->getContentSize() : Size());
    // The order is the drawing order: back, frame, then picture on top.
    for (Sprite* part : {Sprite::create("morph_material_frame_back.png"), frame, picture})
        node->add(part, Anchor::Middle, centred);
    return node;
}

void RewardIcon::addCount(Node* icon, int quantity)
{
    if (quantity > 1)
        icon->add(outlinedLabel(std::to_string(quantity), 10), {0.5f, 0.35f}, at(0.5f, 0));
}
