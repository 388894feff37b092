/*
 * Builds the buttons and the timer that offer popups share, and carries a purchase from the tap to
 * its outcome. buyOffer closes the popup and then takes one of two routes: a store payment between
 * a start and an end request to the server, or a single request that spends Prism. A table of
 * member pointers, chosen by the kind of offer, says which server requests are used. The Order
 * with the screen, item id and table is copied into the callbacks, because they run after the
 * function that made it has returned.
 */
#include "shop/offers/Offers.h"

#include "data/purchase/PurchaseManager.h"
#include "data/shop/ShopManager.h"
#include "data/user/UserManager.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/CountDownTimer.h"
#include "frame/widgets/Widgets.h"
#include "shop/ShopPopups.h"
#include "shop/ShopUtil.h"

using namespace eng;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace {

/// The server's requests for one kind of offer.
struct OfferRequests {
    // These are called on shopManager() through the pointer, so the payment code below is the same
    // for both kinds of offer.
    void (ShopManager::*buyForPrism)(int, StatusCallback);
    void (ShopManager::*startOrder)(int, StatusCallback);
    void (ShopManager::*endOrder)(int, const std::string&, StatusCallback);
    // Used only in the log line for an order that was not paid.
    const char* logName;
};

constexpr OfferRequests kSaleItemRequests{&ShopManager::postSaleItemPurchase,
                                          &ShopManager::postStartSaleItemPurchaseRealMoney,
                                          &ShopManager::postEndSaleItemPurchaseRealMoney, "sale_item"};
constexpr OfferRequests kLimitedTimeRequests{&ShopManager::postLimitedTimePurchase,
                                             &ShopManager::postStartLimitedTimePurchaseRealMoney,
                                             &ShopManager::postEndLimitedTimePurchaseRealMoney, "limited_time"};

/// One purchase under way.
struct Order {
    // Weak because the store and the server answer later, when the player may have left the
    // screen.
    Weak<MenuScene> screen;
    int itemId = 0;
    OfferRequests requests;
};

/// The empty record for an item that is priced in Prism.
AppsStoreProduct storeProductOf(const SaleItemData& item)
{
    return purchaseManager().getFirstAppStoreProduct(item.priceAppsStoreProductIds);
}

bool costsRealMoney(const AppsStoreProduct& product)
{
    // The empty record has no positive id, which is how an item priced in Prism is told apart.
    return product.id > 0;
}

// The last step of both routes. The header is enabled before the status is looked at, so a failed
// request does not leave it frozen, and before refreshScene(), so the new balances can show.
StatusCallback showOutcomeOn(MenuScene* screen)
{
    return whileAlive(screen, [screen](const Status& status) {
        screen->enableHeaderRefresh(true);
        if (!status.ok())
            return screen->showFailure(status);
        screen->refreshScene();
        showPurchaseComplete(screen);
    });
}

/// The server hears how the order ended even if the screen has gone.
void endOrder(const Order& order, const Status& payment)
{
    // Captures the order by reference, so it may be called only before endOrder returns.
    const auto report = [&](const std::string& orderStatus, StatusCallback onDone) {
        (shopManager().*order.requests.endOrder)(order.itemId, orderStatus, std::move(onDone));
    };
    if (payment.ok())
        return report(ShopManager::ORDER_STATUS_SUCCESS, showOutcomeOn(order.screen));

    // A payment that did not go through is reported as cancelled if the player declined it and as
    // failed otherwise. The server's answer is then only logged, and the player sees the payment's
    // failure without waiting for it. After a successful payment the outcome waits for the
    // server's answer.
    const bool declined = PurchaseManager::isDeclinedInStore(payment);
    const std::string logLine = std::string("------------- iap action ") + (declined ? "cancalled" : "failed") +
                                " for real money " + order.requests.logName + " purchase";
    report(declined ? ShopManager::ORDER_STATUS_CANCEL : ShopManager::ORDER_STATUS_FAIL,
           [logLine](const Status&) { Util::log(logLine); });
    if (order.screen) {
        order.screen->enableHeaderRefresh(true);
        showPaymentFailure(order.screen, payment);
    }
}

void payInStore(const Order& order, const std::string& productId)
{
    // The store is asked for payment only after the server has accepted the order. The screen is
    // used here without a check because the callback is wrapped in whileAlive below.
    const auto onStarted = [order, productId](const Status& status) {
        if (!status.ok())
            return order.screen->showFailure(status);
        // Until the order has ended, the balances in the header would be half the story.
        order.screen->enableHeaderRefresh(false);
        // Not tied to the screen, unlike the callback around it: endOrder must run and report even
        // when the player has left.
        purchaseManager().purchaseIapPackage(productId, [order](const Status& payment) { endOrder(order, payment); });
    };
    order.screen->showLoading(true);
    (shopManager().*order.requests.startOrder)(order.itemId, whileAlive(order.screen, onStarted));
}

void payWithPrism(const Order& order)
{
    // The caller has compared the balance with the price already. One request both pays and
    // delivers, so there is no order to end.
    order.screen->showLoading(true);
    (shopManager().*order.requests.buyForPrism)(order.itemId, showOutcomeOn(order.screen));
}

} // namespace

Node* createOfferButtons(const SaleItemData& item, OfferKind kind, TapHandler onClose, TapHandler onBuy)
{
    auto* close = textButton(ButtonType::Cancel, Util::LS("CLOSE"), {80, 0});
    onTap(close, std::move(onClose));

    const AppsStoreProduct product = storeProductOf(item);
    const std::string price = ShopUtil::getDisplayPrice(item.price, item.price, product);
    const std::string oldPrice = ShopUtil::getDisplayPrice(item.price, item.displayPrice, product);
    const std::string icon = costsRealMoney(product) ? "" : ShopUtil::kPrismIcon;
    // A sale item at 50 with a displayPrice of 80 gets the slashed button. With a displayPrice of
    // 50 or 0 it gets the plain one. A limited-time offer is slashed whatever the numbers.
    const bool showsOldPrice =
        kind == OfferKind::LimitedTime || (item.displayPrice > 0 && item.displayPrice > item.price);
    Button* buy = showsOldPrice ? ShopUtil::createSlashedPriceButton(price, oldPrice, icon, std::move(onBuy))
                                : ShopUtil::createPrice(price, icon, std::move(onBuy));
    buy->setName("priceButton");
    // An item in Prism can be bought at once, but a store item only if its product has a price
    // text. This is settled when the button is built and is not looked at again here.
    buy->setActive(!costsRealMoney(product) || !product.price.empty());
    return rowOf({{close}, {buy, 20, buy->getAnchorPoint().y}});
}

CountDownTimer* createOfferTimer(const UserSaleItemCountdownData& countdown, Color3 color)
{
    auto* timer = CountDownTimer::create(shopManager().getSaleItemExpireCountdown(countdown), 12, color, {},
                                         TimeFormat::Clock, true);
    timer->setVisible(true);
    return timer;
}

void buyOffer(Popup* offerPopup, const SaleItemData& item, OfferKind kind, Popup* shortagePopup)
{
    offerPopup->close();
    // Payment waits until the popup has closed. The callback has its own copies of the item and
    // kind, because the caller's item belongs to the popup, and holds the shortage popup weakly.
    afterClosing(offerPopup, [item, kind, shortage = Weak<Popup>(shortagePopup)](MenuScene* screen) {
        const Order order{screen, item.id, kind == OfferKind::SaleItem ? kSaleItemRequests : kLimitedTimeRequests};
        // Tested before the balance, so the player's Prism has no say in a store purchase.
        if (const AppsStoreProduct product = storeProductOf(item); costsRealMoney(product))
            return payInStore(order, product.productId);
        // A balance equal to the price is enough: 50 Prism buys an item at 50, while 49 leads to
        // the shortage popup.
        if (userManager().getUserData().walletPoint >= item.price)
            return payWithPrism(order);
        screen->showBacking(true);
        shortage->open();
    });
}
