// The rows of the shop's list.

#include "shop/Shop.h"

#include "data/shop/ShopManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/menu/MenuUtil.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/CountDownTimer.h"
#include "frame/widgets/Widgets.h"
#include "shop/ShopPopups.h"
#include "shop/offers/LimitedTimePopup.h"
#include "shop/offers/Offers.h"
#include "shop/offers/SaleItemPopup.h"
#include "shop/packages/PrismSub.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

constexpr Size kRowSize{270, 48};
constexpr Place kIconPlace = at(0.15f, 0.5f);
constexpr Place kTextPlace = at(0.26f, 0.5f);
// The text starts at about 70 of the row's 270, so 189 of room ends it some 11 short of the right
// edge.
constexpr float kTextRoom = 0.7f * kRowSize.width;
constexpr float kUnitPictureScale = 0.426f;
/// The expansion and the refill.
constexpr int kFixedRows = 2;

constexpr float kPackageListWidth = 260;
constexpr float kPackageListMinHeight = 125;
constexpr float kRoomPerPackage = 54;
constexpr float kRoomPerRow = kRowSize.height + 3;

Button* createPanel(TapHandler handler)
{
    auto* panel = textButton(ButtonType::Panel, "", kRowSize);
    // A drag that begins on a row must still scroll the list.
    panel->getListener()->swallows = false;
    panel->setOnTouch(std::move(handler));
    return panel;
}

Button* createPlainRow(Sprite* icon, const std::string& text, TapHandler handler)
{
    Button* panel = createPanel(std::move(handler));
    // An item may have no picture, and then the row keeps only its text. A picture higher than the
    // row's 48 is fitted into 42, which leaves 3 above and below; smaller ones keep their size.
    if (panel->add(icon, Anchor::Middle, kIconPlace) && heightOf(icon) > kRowSize.height)
        scaleToFit(icon, kRowSize - Size(0, 6));
    shrinkToWidth(panel->add(shadowLabel(text, 12), {0, 0.35f}, kTextPlace), kTextRoom);
    return panel;
}

} // namespace

int Shop::numberOfRows()
{
    // Must agree with createListRow(): all the packages together take one row, or none if there
    // are no packages, and the two fixed rows come last.
    return static_cast<int>(limitedTimeOffers_.size() + saleItems_.size()) + (packages_.empty() ? 0 : 1) + kFixedRows;
}

Node* Shop::cellForIndex(int index)
{
    // The wrapper is 2 higher than the row centred in it, so each row has 1 of space above and
    // below.
    Node* row = createListRow(index);
    auto* wrapper = Node::create(row->getContentSize() + Size(0, 2));
    wrapper->add(row, Anchor::Middle, centred);
    return wrapper;
}

Node* Shop::createListRow(int index)
{
    // Each index is the row number less the rows of the groups before it. With packages, two
    // limited-time offers and one sale item there are six rows: 0 gives offerIndex -1 and so the
    // packages, 1 and 2 the offers, 3 gives saleIndex 0, 4 the expansion and 5 the refill.
    const int offerIndex = index - (packages_.empty() ? 0 : 1);
    const int saleIndex = offerIndex - static_cast<int>(limitedTimeOffers_.size());
    Util::log(
        format("---------- index: %d, limited_time_index: %d, sale_item_index: %d", index, offerIndex, saleIndex));

    // The tests must keep this order, because each index is a valid position only once the groups
    // before it are ruled out.
    if (offerIndex < 0)
        return PrismSub::create(this, packageListSize());
    if (saleIndex < 0)
        return createLimitedTimeItem(limitedTimeOffers_[offerIndex]);
    if (saleIndex < std::ssize(saleItems_))
        return createSaleItem(saleItems_[saleIndex]);
    return saleIndex == std::ssize(saleItems_) ? createExpandInventory() : createRecoverEnergy();
}

Size Shop::packageListSize()
{
    // Needs the backing header, which exists whenever there is a package row to measure.
    const float frame =
        headerHeight() + telopHeight() + subHeaderHeight() + footerHeight() + heightOf(backingHeader_) / 2;
    // What is left of the screen once every other row has its 51; five other rows take 255.
    const float room =
        std::trunc(getContentSize().height - frame - kRoomPerRow * static_cast<float>(numberOfRows() - 1));
    // On a screen this short the list keeps a usable height, and the whole column has to scroll.
    if (room < kPackageListMinHeight)
        return {kPackageListWidth, kPackageListMinHeight};
    // The list takes no more than its packages need: three want 162, so a room of 200 gives 162
    // and a room of 150 gives 150.
    return {kPackageListWidth, std::min(room, kRoomPerPackage * static_cast<float>(packages_.size()))};
}

Node* Shop::createLimitedTimeItem(const UserSaleItemCountdownData& countdown)
{
    // The popup is made at the tap from the id alone. The exchange stores it and hands its
    // predecessor to openOffer() for removal.
    Button* panel = createPanel([this, id = countdown.saleItemId] {
        auto* popup = LimitedTimePopup::create(id);
        openOffer(popup, std::exchange(limitedTimePopup_, popup));
    });
    panel->add(MenuUtil::createCalloutBadge("!"), Anchor::Middle, at(1, 1) - Vec2(5, 5));

    // A copy, because the name is edited below.
    SaleItemData item = shopManager().getSaleItemById(countdown.saleItemId);
    if (auto* unit = panel->add(Sprite::createIfPresent(item.displayUnitImg), Anchor::Middle, kIconPlace))
        unit->setScale(kUnitPictureScale);

    std::erase(item.name, '!');
    CountDownTimer* timer = createOfferTimer(countdown, Util::COLOR_LIGHT_YELLOW);
    // Name and timer are shrunk as one line, so a long name makes the timer smaller too.
    Node* line = rowOf({{shadowLabel(item.name + " - ", 12, Util::COLOR_LIGHT_YELLOW)}, {timer}});
    shrinkToWidth(panel->add(line, Anchor::MiddleLeft, kTextPlace), kTextRoom);
    // Registers the timer for refreshScene(); reloadList() empties this list before the rows are
    // built again.
    timers_.emplace_back(countdown, timer);
    return panel;
}

Node* Shop::createSaleItem(const SaleItemData& item)
{
    Util::log(format("------- sale_item_id: %d, price: %d, display_price: %d, img: %s", item.id, item.price,
                     item.displayPrice, item.iconImg.c_str()));
    // The handler holds its own copy of the item, as it runs long after this reference has gone.
    return createPlainRow(Sprite::createIfPresent(item.iconImg), item.name, [this, item] {
        auto* popup = SaleItemPopup::create(item);
        openOffer(popup, std::exchange(saleItemPopup_, popup));
    });
}

Node* Shop::createExpandInventory()
{
    return createPlainRow(Sprite::create("icon_inventory.png"), Util::LS("EXPAND INVENTORY"),
                          [this] { expandInventory(); });
}

Node* Shop::createRecoverEnergy()
{
    // The row can be tapped even when energy is full; recoverStamina() decides at the tap.
    return createPlainRow(Sprite::create(kEnergyIcon), Util::LS("GET ENERGY"), [this] { recoverStamina(); });
}
