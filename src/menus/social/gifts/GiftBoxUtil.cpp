/*
 * Builds one layer with the pictures of a gift's reward. iconsOf collects the sprites, which are
 * then set side by side, centred on the tallest one's middle. For a claimed gift each icon is also
 * greyed out.
 */
#include "menus/social/gifts/GiftBoxUtil.h"

#include "data/item/GameManager.h"
#include "data/social/GiftItem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "frame/AppEvents.h"
#include "frame/Util.h"

#include <algorithm>
#include <vector>

using namespace eng;

namespace {

constexpr float kGap = 2;
constexpr float kGreyAgainDelay = 0.4f;

/// Those that have a picture.
std::vector<Sprite*> iconsOf(const GameRewardData& reward)
{
    std::vector<Sprite*> icons;
    if (reward.type == GameRewardType::Single) {
        icons.push_back(gameManager().getGameRewardIconImgById(reward.id));
    } else {
        for (int itemId : gameManager().getPackageContent(reward.id))
            icons.push_back(gameManager().getGameItemIconImgById(itemId));
    }
    // An item without a picture yields null, which would break the measuring and placing later on.
    std::erase(icons, nullptr);
    return icons;
}

void greyOut(Sprite* icon, GameRewardType type)
{
    Util::setGrayScale(icon);
    // The shared grey shader is built anew after the app returns.
    const auto greyAgain = [icon] { icon->after(kGreyAgainDelay, [icon] { Util::setGrayScale(icon); }); };
    // A single icon turns grey again each time the app comes to the foreground. A package's icons
    // get one repeat, 0.4 seconds from now. The timer runs on the icon itself.
    if (type == GameRewardType::Single)
        icon->listenTo(kEventComeToForeground, greyAgain);
    else
        greyAgain();
}

} // namespace

Layer* GiftBoxUtil::getRewardIconSpriteLayer(const GiftItem& gift, const GameRewardData& reward)
{
    if (reward.type != GameRewardType::Single && reward.type != GameRewardType::Package)
        return nullptr;

    // The greatest height is needed before the first icon is placed, as each is centred on half of
    // it.
    const std::vector<Sprite*> icons = iconsOf(reward);
    float height = 0;
    for (const Sprite* icon : icons)
        height = std::max(height, heightOf(icon));

    auto* layer = Layer::create();
    float x = 0;
    for (Sprite* icon : icons) {
        x = rightOf(layer->add(icon, Anchor::MiddleLeft, {x, height / 2})) + kGap;
        if (gift.isClaimed())
            greyOut(icon, reward.type);
    }
    // Takes off the gap after the last icon: widths of 20 and 30 bring x to 54, so the layer is 52
    // wide. With no icons, x - kGap is -2 and the width is held at 0, so the result is an empty
    // layer and not null.
    layer->setContentSize({std::max(x - kGap, 0.f), height});
    // A layer ignores its anchor by default, so the anchor set below would not count in placing
    // it.
    layer->setIgnoresAnchorForPosition(false);
    layer->setAnchorPoint(Anchor::MiddleLeft);
    return layer;
}
