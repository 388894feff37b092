/*
 * Builds the faces that the shop's popups share and hands the player from one popup to the next on
 * the same screen. A follow-up takes over its owner's close action, and closeForFollowUp() then
 * shuts the owner without running it, so the action is left for the follow-up's own closing.
 * afterClosing() leaves time for the shrinking before the next step. The helpers find the screen
 * through the popup's parent, so a popup must have been added to one before it can lead on.
 */
#include "shop/ShopPopups.h"

#include "data/purchase/PurchaseManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/Sprite.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/popups/IconDialogPopup.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

Node* createShortageTitle(const std::string& textKey)
{
    return rowOf({{shadowLabel(Util::LS("NOT ENOUGH"), 14)}, {shadowLabel(Util::LS(textKey), 14, Colors::Red), 5}});
}

void showCostOnButton(Button* button, const std::string& currencyIcon, int cost)
{
    const auto [width, height] = button->getContentSize();
    GameLabel* caption = button->getLabel();
    // The anchor moves to the caption's left edge, so that the icon and the cost can be lined up
    // from its right end. On a button 160 wide the caption starts at 16.
    caption->setAnchorPoint({0, 0.35f});
    caption->setPosition(0.1f * width, height / 2);
    auto* icon = button->add(Sprite::create(currencyIcon), {0, 0.4f}, {rightOf(caption) + 2, height / 2});
    button->add(outlinedLabel("-" + std::to_string(cost), 14), {0, 0.35f}, {rightOf(icon), height / 2});
}

IconDialogPopup* createEnergyAddedPopup()
{
    auto* popup = IconDialogPopup::create();
    popup->setMessage(Util::LS("ENERGY ADDED"),
                      localized("%energy% Energy was added.", {{"%energy%", userManager().getUserData().staminaMax}}),
                      kEnergyIcon);
    popup->setButtonText(Util::LS("CONTINUE"));
    return popup;
}

MenuScene* screenOf(const Popup* popup)
{
    // The cast gives null both for a popup without a parent and for a parent that is not a menu
    // screen.
    return dynamic_cast<MenuScene*>(popup->getParent());
}

void addFollowUp(const Popup* owner, Popup* followUp)
{
    followUp->setOnClose(owner->getOnClose());
    // The owner must have a parent here, as it is used unchecked.
    owner->getParent()->add(followUp, Anchor::Middle, centred, owner->getZOrder());
}

void removeFollowUp(Popup* followUp)
{
    if (followUp)
        followUp->removeFromParent();
}

void closeForFollowUp(Popup* popup)
{
    // The action is kept aside, emptied while close() is called, and then put back.
    const Popup::Callback onClose = popup->getOnClose();
    popup->setOnClose({});
    popup->close();
    popup->setOnClose(onClose);
}

void afterClosing(Popup* popup, std::function<void(MenuScene*)> next, float delay)
{
    // The screen is looked up when the delay is over, not now, since the popup may have been taken
    // off it in between.
    popup->after(delay, [popup, next = std::move(next)] {
        if (MenuScene* screen = screenOf(popup))
            next(screen);
    });
}

void showPurchaseComplete(MenuScene* screen, Popup::Callback onOk)
{
    screen->showLoading(false, false, true);
    screen->showPopup(Util::LS("CONGRATULATIONS!"), "Purchase is complete.", std::move(onOk));
}

void showPaymentFailure(MenuScene* screen, const ManagerRequest::Status& status)
{
    // Only a payment declined in the store goes on to the quiet path below, which lowers the
    // loading screen and writes to the log.
    if (!PurchaseManager::isDeclinedInStore(status))
        return screen->showFailure(status);
    screen->showLoading(false);
    Util::log("Purchase status: " + status.message);
}
