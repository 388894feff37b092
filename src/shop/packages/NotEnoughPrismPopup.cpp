/*
 * Tells the player that Prism is short and leads on to the package list. GET PRISMS closes this
 * popup, has the store products set up behind the loading screen, and then opens the list. The
 * list is made in setParent and gets both of its callbacks from here: the close action at the tap,
 * and the purchase callback as soon as both it and the list exist.
 */
#include "shop/packages/NotEnoughPrismPopup.h"

#include "data/purchase/PurchaseManager.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"
#include "shop/ShopPopups.h"
#include "shop/ShopUtil.h"
#include "shop/packages/PrismPopup.h"

using namespace eng;

NotEnoughPrismPopup* NotEnoughPrismPopup::create()
{
    return make<NotEnoughPrismPopup>();
}

bool NotEnoughPrismPopup::init()
{
    if (!IconDialogPopup::init())
        return false;
    setMessage("", Util::LS("You do not have enough Prisms. Get more now?"), ShopUtil::kPrismIcon);
    setupTitleNode();
    return true;
}

void NotEnoughPrismPopup::setupTitleNode()
{
    setTitleNode(createShortageTitle("PRISMS"));
}

Node* NotEnoughPrismPopup::createButtons()
{
    auto* cancel = textButton(ButtonType::Cancel, Util::LS("CANCEL"));
    onTap(cancel, [this] { close(); });

    auto* get = textButton(ButtonType::Special, Util::LS("GET PRISMS"));
    onTap(get, [this] { getPrisms(); });
    // Settled once, when the buttons are built: there must be products to sell and a store that
    // can bill.
    get->setActive(!purchaseManager().getIapProducts().empty() && purchaseManager().isBillSupported());
    return rowOf({{cancel}, {get, 10, 0.46f}});
}

void NotEnoughPrismPopup::setParent(Node* parent)
{
    IconDialogPopup::setParent(parent);
    removeFollowUp(prismPopup_);
    if (parent)
        setupPrismPopup();
}

void NotEnoughPrismPopup::setupPrismPopup()
{
    prismPopup_ = PrismPopup::create();
    // Covers a callback that was set before the list existed. setOnPurchaseConfirmClose() covers
    // the other order.
    prismPopup_->setOnPurchaseConfirmClose(onPurchaseConfirmClose_);
    addFollowUp(this, prismPopup_);
}

void NotEnoughPrismPopup::setOnPurchaseConfirmClose(Callback callback)
{
    // Kept here as well as passed on, because every new parent brings a new list that needs it.
    onPurchaseConfirmClose_ = std::move(callback);
    if (prismPopup_)
        prismPopup_->setOnPurchaseConfirmClose(onPurchaseConfirmClose_);
}

void NotEnoughPrismPopup::getPrisms()
{
    // The list takes over the close action, so backing out of it ends the same way as cancelling
    // here.
    prismPopup_->setOnClose(getOnClose());
    closeForFollowUp(this);
    afterClosing(this, [this](MenuScene* screen) { showPackages(screen); });
}

void NotEnoughPrismPopup::showPackages(MenuScene* screen)
{
    screen->showLoading(true);
    const auto onPriced = [screen, list = prismPopup_](const ManagerRequest::Status& status) {
        if (!status.ok())
            return screen->showFailure(status);
        screen->showLoading(false, false, true);
        // The rows were first built when the list was made, perhaps without prices, so they are
        // built again before the player sees them.
        list->reloadList();
        screen->showBacking(true);
        list->open();
    };
    // The callback uses both the list and the screen unchecked, which is why it is wrapped once
    // for each.
    purchaseManager().setupInAppPurchaseProducts(whileAlive(prismPopup_, whileAlive(screen, onPriced)));
}
