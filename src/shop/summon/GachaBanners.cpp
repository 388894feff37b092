// The summon hub's banners: a small one for summoning points, a large one for Prism.

#include "shop/summon/Gacha.h"

#include "data/shop/ShopManager.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/menu/MenuUtil.h"
#include "frame/widgets/Widgets.h"
#include "shop/summon/GachaUtil.h"
#include "units/widgets/InventoryMaxPopup.h"

using namespace eng;

namespace {

constexpr Size kSmallBannerSize{300, 70};
constexpr Size kLargeBannerSize{300, 210};
constexpr Size kSingleButtonSize{80, 30};
constexpr Size kMultiButtonSize{140, 30};
constexpr float kButtonMargin = 15;
/// The pointed end of the date strip, which holds no text.
constexpr float kStripPoint = 8;

Node* createFrame(Size size)
{
    auto* banner = Node::create(size);
    banner->add(NineSlice::create("window_frame.png", size), Anchor::Middle, centred);
    return banner;
}

/// The balance when it is too low, to be shown in red.
std::string shortBalance(const GachaItemData& item)
{
    const int balance = GachaUtil::balanceFor(item);
    // A balance equal to the price is enough. With a price of 30, a balance of 20 gives "20".
    return balance < item.price ? std::to_string(balance) : "";
}

Button* createSingleButton(const GachaItemData& item, float gap)
{
    return GachaUtil::createIconButton(ShopManager::getPriceTypeIcon(item.priceType), GachaUtil::priceText(item),
                                       kSingleButtonSize, gap, ButtonType::Confirm, shortBalance(item), Colors::Red);
}

Button* createMultiButton(const GachaItemData& item)
{
    // A pull count of 10 gives the translated word followed by " X10".
    return GachaUtil::createMiddleIconButton(Util::LS("WARP") + " X" + std::to_string(item.pullCount),
                                             ShopManager::getPriceTypeIcon(item.priceType), GachaUtil::priceText(item),
                                             kMultiButtonSize, ButtonType::Confirm, shortBalance(item), Colors::Red);
}

Node* createDateStrip(const GachaItemData& item)
{
    // A period needs both ends, so a group with only one date gets no strip.
    if (item.published.empty() || item.expired.empty())
        return nullptr;
    auto* strip = NineSlice::create("label_backing.png", Size(90, 25));
    GameLabel* dates = plainLabel(Util::getDate(item.published) + " - " + Util::getDate(item.expired), 12);
    // The strip is 90 wide and loses 8 at each end, which leaves 74 for the text.
    shrinkToWidth(strip->add(dates, {0.5f, 0.35f}, centred), widthOf(strip) - 2 * kStripPoint);
    return strip;
}

} // namespace

Node* Gacha::createSmallBanner(const GachaPair& group)
{
    // Only the first item of the pair is used here. GachaConfirm looks up a larger summon for
    // points by itself, from the group and the balance.
    const GachaItemData& item = group.first;
    Node* banner = createFrame(kSmallBannerSize);
    banner->add(Sprite::createIfPresent(item.iconImg), Anchor::MiddleLeft, at(0, 0.5f) + Vec2(10, 0));

    auto* button = banner->add(createSingleButton(item, -3), Anchor::MiddleRight, at(1, 0.5f) - Vec2(kButtonMargin, 0));
    button->setName("pointSummon");
    button->setActive(GachaUtil::balanceFor(item) >= item.price);
    // The item is captured by value, because the reference points into the group and the tap comes
    // long after this call. A full inventory stops the request here; the large banner's handlers
    // go straight to requestSummon().
    onTap(button, [this, item] {
        if (!inventoryMaxPopup_->openIfFull(this))
            requestSummon(item.wid, item);
    });
    addCountBadge(button, item);
    return banner;
}

Node* Gacha::createLargeBanner(const GachaPair& group)
{
    // The first item is the single summon and also supplies the picture and the dates; the second
    // is the multiple one.
    const GachaItemData& first = group.first;
    Node* banner = createFrame(kLargeBannerSize);
    banner->add(Sprite::createIfPresent(first.iconImg), Anchor::Middle, at(0.485f, 0.59f));
    banner->add(createDateStrip(first), Anchor::Middle, at(0.5f, 1) - Vec2(0, 5));

    // The outer lambda may capture by reference, as it is used only inside this method. The tap
    // handler outlives it and so holds its own copies. Both buttons pass the group id of the first
    // item. Unlike the points button, they are not deactivated here when the balance is too low,
    // so a tap can still reach requestSummon().
    const auto addButton = [&](Button* button, const char* name, float x, const GachaItemData& item) {
        banner->add(button, Anchor::BottomMiddle, at(x, 0) + Vec2(0, kButtonMargin))->setName(name);
        onTap(button, [this, wid = first.wid, item] { requestSummon(wid, item); });
        addCountBadge(button, item);
        return button;
    };
    // Each large banner overwrites this, so the one built last is kept.
    premiumButton_ = addButton(createSingleButton(first, 0), "singleSummon", 0.25f, first);
    addButton(createMultiButton(group.second), "multiSummon", 0.65f, group.second);
    return banner;
}

void Gacha::addCountBadge(Node* button, const GachaItemData& item)
{
    // Counts how many times this very summon can be paid for, not the pods: a balance of 250 at a
    // price of 100 gives 2. A price of zero gives no badge and avoids a division by zero.
    const int count = item.price > 0 ? GachaUtil::balanceFor(item) / item.price : 0;
    if (count > 0)
        button->add(MenuUtil::createCalloutBadge(count), {1, 0.55f}, at(1, 1) + Vec2(5, 0));
}
