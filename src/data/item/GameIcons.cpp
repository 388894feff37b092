// The sprites that show game items and rewards. Their pictures come in different sizes, so each kind has its scale.

#include "data/item/GameManager.h"

#include "data/unit/UnitManager.h"
#include "engine/scene/Sprite.h"

using namespace eng;

namespace {

constexpr float kUnitScale = 0.25f;
constexpr float kMaterialScale = 0.5f;
constexpr float kCurrencyScale = 0.72f;
constexpr float kPodScale = 0.4f;
constexpr float kLargeUnitScale = 0.7f;
constexpr float kLargePodScale = 0.8f;

// Passes a null sprite through, so the getters can wrap a create call directly and hand its null
// on to their own caller.
Sprite* scaled(Sprite* sprite, float scale)
{
    if (sprite)
        sprite->setScale(scale);
    return sprite;
}

bool isCurrency(GameItemType type)
{
    return type == GameItemType::GachaPoint || type == GameItemType::Prism || type == GameItemType::Credit;
}

// Units and currencies are scaled down; a morph material stays at 1 here, although the reward
// overload below shrinks a material picture to 0.5.
float iconScale(GameItemType type)
{
    if (type == GameItemType::Unit)
        return kUnitScale;
    return isCurrency(type) ? kCurrencyScale : 1;
}

// Chooses by the picture kind stored with the reward, not by what the reward contains. None, Plain
// and numbers that the enum does not name end in the default.
float iconScale(RewardImageType type)
{
    switch (type) {
    case RewardImageType::Unit:
        return kUnitScale;
    case RewardImageType::Material:
        return kMaterialScale;
    case RewardImageType::Currency:
        return kCurrencyScale;
    case RewardImageType::Pod:
        return kPodScale;
    default:
        return 1;
    }
}

// Only units and pods are reduced at this size: a currency, at 0.72 as a normal icon, is at 1
// here.
float largeIconScale(RewardImageType type)
{
    if (type == RewardImageType::Unit)
        return kLargeUnitScale;
    return type == RewardImageType::Pod ? kLargePodScale : 1;
}

} // namespace

Sprite* GameManager::getGameItemIconImgById(int id) const
{
    if (!gameItems_.contains(id))
        return nullptr;
    const GameItemData& item = gameItems_.at(id);
    return scaled(Sprite::create(item.img), iconScale(item.itemType));
}

Sprite* GameManager::getGameItemCrateIconImgById(int id) const
{
    if (!gameItems_.contains(id))
        return nullptr;
    const GameItemData& item = gameItems_.at(id);
    // The pod is looked up by itemId, the unit's own id, not by the game item id passed in.
    if (item.itemType == GameItemType::Unit)
        return scaled(unitManager().getUnitPodImg(item.itemId), kPodScale);
    if (item.itemType == GameItemType::MorphMaterial || isCurrency(item.itemType))
        return Sprite::create(item.img);
    // A known item of another type gets a sprite created without a picture name, while an unknown
    // id has already returned null above.
    return Sprite::create();
}

Sprite* GameManager::getGameRewardIconImgById(int id) const
{
    if (!rewards_.contains(id))
        return nullptr;
    const GameRewardData& reward = rewards_.at(id);
    return scaled(Sprite::create(reward.img), iconScale(reward.imgType));
}

Sprite* GameManager::getGameRewardIconImgLargeById(int id) const
{
    if (!rewards_.contains(id))
        return nullptr;
    const GameRewardData& reward = rewards_.at(id);
    return scaled(Sprite::create(reward.img), largeIconScale(reward.imgType));
}
