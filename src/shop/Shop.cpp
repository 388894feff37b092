// The shop's frame and its offer popups. The rows are in ShopRows.cpp, the refill and the expansion in ShopRefills.cpp.

#include "shop/Shop.h"

#include "data/purchase/PurchaseManager.h"
#include "data/shop/ShopManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/CountDownTimer.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "shop/offers/LimitedTimePopup.h"
#include "shop/packages/NotEnoughPrismPopup.h"

using namespace eng;

namespace {

constexpr int kBackingHeaderZ = 20;
constexpr float kTitleLift = 6;

} // namespace

Shop* Shop::create()
{
    return make<Shop>();
}

Scene* Shop::createScene()
{
    return sceneOf(create(), Screen::Shop);
}

bool Shop::init()
{
    if (!MenuListScene::init())
        return false;
    // These three lists must be filled before setupScene(), which builds the backing header only
    // if there are packages. The row count and the row indices rest on them as well.
    packages_ = purchaseManager().getIapProducts(ProductStatus::Listed);
    limitedTimeOffers_ = shopManager().getActiveLimitedTimeSaleItem();
    saleItems_ = shopManager().getActiveSaleItem();
    Util::log(format("------------- packages: %lu, active_lmited_time_items: %lu, active_items: %lu", packages_.size(),
                     limitedTimeOffers_.size(), saleItems_.size()));
    setupScene();
    return true;
}

void Shop::setupScene()
{
    addBackgroundImage("bg.png");
    addSubHeader(Util::LS("SHOP"), false, false);
    // Without packages backingHeader_ stays null, so code that uses it has to allow for that.
    if (!packages_.empty())
        setupBackingHeader();

    noPrismPopup_ = NotEnoughPrismPopup::create();
    // This popup is opened over a screen that is already dim, so its closing has to lift the
    // dimming.
    noPrismPopup_->setOnClose([this] { showBacking(false); });
    addChild(noPrismPopup_, kPopupZ);
}

void Shop::setupBackingHeader()
{
    auto* tab = Sprite::create("label_backing.png");
    // Placed by the bottom of subHeader, which addSubHeader() must have built by now.
    backingHeader_ = add(Node::create(tab->getContentSize()), Anchor::TopMiddle,
                         {getContentSize().width / 2, bottomOf(subHeader) + 10}, kBackingHeaderZ);
    // The tab reaches up into the sub-header.
    Node* title = subHeader->getChildByName("title");
    title->setPositionY(title->getPositionY() + kTitleLift);
    backingHeader_->add(tab, Anchor::Middle, centred);
    backingHeader_->add(shadowLabel(Util::LS("PRISMS"), 12), {0.5f, 0.35f}, centred);
}

void Shop::onEnter()
{
    MenuListScene::onEnter();
    // The offer stays open while its unit is looked at, but leaving a screen lifts its dimming.
    if (limitedTimePopup_ && limitedTimePopup_->isOpen())
        showBacking(true);
}

void Shop::fadeInElements()
{
    MenuListScene::fadeInElements();
    if (!backingHeader_)
        return;
    // A list screen fades in twice, and the two slides would add up.
    backingHeader_->stopAllActions();
    slideIn(backingHeader_, getContentSize().width);
}

void Shop::fadeOutElements()
{
    MenuListScene::fadeOutElements();
    runFadeOutAction(backingHeader_, {-getContentSize().width / 2, 0}, kSlideTime);
}

void Shop::refreshScene()
{
    MenuScene::refreshScene();
    // Each timer is set again from the shop manager's countdown for the offer it was paired with.
    for (const auto& [countdown, timer] : timers_)
        timer->setCountDownTime(shopManager().getSaleItemExpireCountdown(countdown));
    if (limitedTimePopup_)
        limitedTimePopup_->refreshPopup();
}

void Shop::reloadList()
{
    // The base class builds the rows anew, and createLimitedTimeItem() appends a timer for each
    // offer. Clearing first drops the timers of the old rows; clearing afterwards would lose the
    // new ones.
    timers_.clear();
    MenuListScene::reloadList();
}

void Shop::addScrollView(Layer* content)
{
    MenuListScene::addScrollView(content);
    // The list is placed by the middle of the backing header, which is why packageListSize()
    // counts only half of that header's height. Without packages the base class's position stands.
    if (backingHeader_)
        scrollView->setPosition(getContentSize().width / 2, backingHeader_->getBoundingBox().midY() + 3);
}

void Shop::scrollViewDidScroll(uix::ScrollView* view)
{
    MenuListScene::scrollViewDidScroll(view);
    // Rows outside the visible part of the list are hidden, and shown again once they scroll back
    // in.
    for (Node* row : rows)
        row->setVisible(view->isNodeVisible(row));
}

// The caller has already stored the new popup in its member and passes the one it replaced, which
// is null the first time. Only that old popup is removed here.
void Shop::openOffer(Popup* popup, Popup* previous)
{
    if (previous)
        previous->removeFromParent();
    openPopup(popup);
}
