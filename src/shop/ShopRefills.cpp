// The two things that the shop sells by itself: an energy refill and a larger inventory.

#include "shop/Shop.h"

#include "data/shop/ShopManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/Sprite.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/menu/Header.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"
#include "shop/ShopPopups.h"
#include "shop/ShopUtil.h"
#include "shop/packages/NotEnoughPrismPopup.h"

using namespace eng;
using ManagerRequest::Status;

namespace {

constexpr int kExpansionCost = 5;
constexpr int kExpansionSlots = 5;
// Compared with the present capacity before an expansion is offered: at 995 it still is, at 1000
// it is refused.
constexpr int kInventoryLimit = 1000;
constexpr Size kConfirmationSize{300, 160};

} // namespace

void Shop::recoverStamina()
{
    const UserData user = userManager().getUserData();
    // Energy above the maximum counts as full too, and no popup is built or request sent.
    if (user.stamina >= user.staminaMax) {
        return showPopup(Util::LS("ENERGY ALREADY FULL"),
                         Util::LS("More Energy cannot be added when your Energy is already full."), Callback(),
                         Util::LS("CONTINUE"));
    }
    // Built at the first request and kept, so later taps only open it again.
    if (!energyPopup_) {
        // The reply comes later and its handler uses this, hence the whileAlive() around it.
        const auto request = [this] {
            shopManager().postStaminaRecover(
                whileAlive(this, [this](const Status& status) { onStaminaRecovered(status); }));
        };
        // The message spells out the price, so its 5 and kRefillCost have to change together.
        // onConfirm captures this and reads energyPopup_ when tapped, because the member is not
        // yet set while the popup is being built.
        energyPopup_ = createPopup({
            .title = Util::LS("GET ENERGY"),
            .message = localized("Get %energy% Energy for 5 Prism?", {{"%energy%", user.staminaMax}}),
            .cancelText = Util::LS("CANCEL"),
            .confirmText = Util::LS("GET ENERGY"),
            .currencyIcon = ShopUtil::kPrismIcon,
            .cost = kRefillCost,
            .picture = kEnergyIcon,
            .onConfirm = [this, request] { payAfterClosing(energyPopup_, kRefillCost, request); },
        });
    }
    // The dimming is raised here and not by the popup. Cancel lifts it again, while confirming
    // leaves it up for the step that follows.
    showBacking(true);
    energyPopup_->open();
}

void Shop::onStaminaRecovered(const Status& status)
{
    if (!status.ok())
        return showFailure(status);
    showLoading(false, false, true);
    // Brings the screen up to date with the new energy before the popup is laid over it.
    refreshScene();
    // The text names the energy maximum of the moment, so the popup is built anew after each
    // refill and the one before is taken off the screen.
    removeChild(energyAddedPopup_);
    energyAddedPopup_ = createEnergyAddedPopup();
    openPopup(energyAddedPopup_);
}

void Shop::expandInventory()
{
    if (userManager().getUserData().maxUnit >= kInventoryLimit)
        return showPopup("INVENTORY SIZE LIMIT", "Inventory size limit reached");

    if (!inventoryPopup_) {
        const auto request = [this] {
            shopManager().postExpandInventory(
                whileAlive(this, [this](const Status& status) { onInventoryExpanded(status); }));
        };
        // As with the refill, the popup is built once and its confirm action looks the member up
        // at the tap. Cost and slots come from the constants, so text, button and wallet check
        // agree.
        inventoryPopup_ = createPopup({
            .title = Util::LS("EXPAND INVENTORY"),
            .message = localized("Expand Inventory capacity by %num% for %cost% Prism?",
                                 {{"%cost%", kExpansionCost}, {"%num%", kExpansionSlots}}),
            .cancelText = Util::LS("CANCEL"),
            .confirmText = Util::LS("INVENTORY") + " +" + std::to_string(kExpansionSlots),
            .currencyIcon = ShopUtil::kPrismIcon,
            .cost = kExpansionCost,
            .picture = "",
            .onConfirm = [this, request] { payAfterClosing(inventoryPopup_, kExpansionCost, request); },
        });
    }
    showBacking(true);
    inventoryPopup_->open();
}

void Shop::onInventoryExpanded(const Status& status)
{
    if (!status.ok())
        return showFailure(status);
    showLoading(false, false, true);
    // The handler refreshes only the header's data and leaves the list as it is.
    header->refreshData();
    showPopup(Util::LS("INVENTORY EXPANDED"),
              localized("Your Inventory capacity has increased by %num%", {{"%num%", kExpansionSlots}}), Callback(),
              Util::LS("CONTINUE"));
}

// Both confirmations end here. The popup closes first, and only after the delay is the wallet
// read, so the check uses the balance of that moment. A balance equal to the cost is enough: with
// 5 Prism a cost of 5 goes through, with 4 the shortage popup opens instead and no request is
// sent.
void Shop::payAfterClosing(Popup* confirmation, int cost, Callback request)
{
    confirmation->close();
    after(kPopupHandOverDelay, [this, cost, request = std::move(request)] {
        if (userManager().getUserData().walletPoint < cost)
            return noPrismPopup_->open();
        // Raised before the request, since the reply handlers take it down again.
        showLoading(true);
        request();
    });
}

// Stacks the title, the picture or a box, and the message from the top down, each placed by the
// bottom of the one above, so they must be added in this order. The popup is returned on the
// screen but not opened.
Popup* Shop::createPopup(const Confirmation& confirmation)
{
    auto* popup = Popup::create();
    popup->setContentSize(kConfirmationSize);
    // A place in the middle of the popup's width, 10 below the given node.
    const auto below = [](const Node* node) { return at(0.5f, 0) + Vec2(0, bottomOf(node) - 10); };

    auto* title = popup->add(shadowLabel(confirmation.title, 14), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 15));
    GameLabel* message = shadowLabel(confirmation.message, 12);
    // At a popup width of 300 the message gets at most 264.
    shrinkToWidth(message, 0.88f * kConfirmationSize.width);
    if (auto* picture = popup->add(Sprite::create(confirmation.picture), Anchor::TopMiddle, below(title))) {
        popup->add(message, Anchor::TopMiddle, below(picture));
    } else {
        // Without a picture the message stands in a box of 276 by 48 instead.
        const Size boxSize{0.92f * kConfirmationSize.width, 0.3f * kConfirmationSize.height};
        auto* box = popup->add(NineSlice::create("cell_backing.png", boxSize), Anchor::TopMiddle, below(title));
        box->add(message, Anchor::Middle, centred);
    }
    popup->add(createPopupButtons(popup, confirmation), Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 15));
    return add(popup, Anchor::Middle, centred, kPopupZ);
}

Node* Shop::createPopupButtons(Popup* popup, const Confirmation& confirmation)
{
    auto* cancel = textButton(ButtonType::Cancel, confirmation.cancelText, {80, 0});
    // Cancelling ends the exchange, so this handler lifts the dimming itself.
    onTap(cancel, [this, popup] {
        showBacking(false);
        popup->close();
    });

    auto* confirm = textButton(ButtonType::Special, confirmation.confirmText);
    // The 70 is room for the icon and the cost. A caption 90 wide gives a button of 160; the
    // caption then runs from 16 to 106 and leaves 54 behind it. The size must be set before
    // showCostOnButton(), which measures the button.
    confirm->setContentSize({widthOf(confirm->getLabel()) + 70, heightOf(cancel)});
    showCostOnButton(confirm, confirmation.currencyIcon, confirmation.cost);
    onTap(confirm, confirmation.onConfirm);
    if (const UserData user = userManager().getUserData();
        user.stamina < user.staminaMax && user.walletPoint > confirmation.cost)
        confirm->setSound(Sfx::PurchaseConfirm);

    return rowOf({{cancel}, {confirm, 10, 0.46f}});
}
