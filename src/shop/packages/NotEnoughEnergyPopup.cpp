/*
 * Offers an energy refill for Prism and carries it out. Each opening decides whether the purchase
 * button is active, and a tap goes through getEnergy, which leads either to the shortage popup or
 * to the server request and its confirmation. Both follow-ups are made in setParent and take over
 * this popup's close action, so the purchase button needs a parent to work.
 */
#include "shop/packages/NotEnoughEnergyPopup.h"

#include "data/shop/ShopManager.h"
#include "data/user/UserManager.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"
#include "shop/ShopPopups.h"
#include "shop/ShopUtil.h"
#include "shop/packages/NotEnoughPrismPopup.h"

using namespace eng;

NotEnoughEnergyPopup* NotEnoughEnergyPopup::create()
{
    return make<NotEnoughEnergyPopup>();
}

bool NotEnoughEnergyPopup::init()
{
    if (!IconDialogPopup::init())
        return false;
    // The amount is read once, when the popup is made: a staminaMax of 120 gives "Get 120 Energy".
    // The 5 is part of the text, so a change to kRefillCost does not reach it.
    setMessage("",
               localized("You do not have enough Energy. Get %energy% Energy for 5 Prism?",
                         {{"%energy%", userManager().getUserData().staminaMax}}),
               kEnergyIcon);
    setupTitleNode();
    return true;
}

void NotEnoughEnergyPopup::setupTitleNode()
{
    setTitleNode(createShortageTitle("ENERGY"));
}

Node* NotEnoughEnergyPopup::createButtons()
{
    auto* cancel = textButton(ButtonType::Cancel, Util::LS("CANCEL"), {80, 0});
    onTap(cancel, [this] { close(); });

    // Kept in a member because open() sets its state again each time.
    getEnergyButton_ = textButton(ButtonType::Special, "GET ENERGY", {140, heightOf(cancel)});
    showCostOnButton(getEnergyButton_, ShopUtil::kPrismIcon, kRefillCost);
    onTap(getEnergyButton_, [this] { getEnergy(); });
    return rowOf({{cancel}, {getEnergyButton_, 10, 0.46f}});
}

void NotEnoughEnergyPopup::open()
{
    // Read at each opening, since energy changes between them: 119 of 120 leaves the button
    // active, 120 of 120 does not.
    const UserData user = userManager().getUserData();
    getEnergyButton_->setActive(user.stamina < user.staminaMax);
    IconDialogPopup::open();
}

void NotEnoughEnergyPopup::setParent(Node* parent)
{
    IconDialogPopup::setParent(parent);
    removeFollowUp(confirmPopup_);
    removeFollowUp(noPrismPopup_);
    if (!parent)
        return;
    setupConfirmPopup();
    setupNoPrismPopup();
}

void NotEnoughEnergyPopup::setupConfirmPopup()
{
    confirmPopup_ = createEnergyAddedPopup();
    addFollowUp(this, confirmPopup_);
}

void NotEnoughEnergyPopup::setupNoPrismPopup()
{
    noPrismPopup_ = NotEnoughPrismPopup::create();
    addFollowUp(this, noPrismPopup_);
}

void NotEnoughEnergyPopup::getEnergy()
{
    // Passed on at the tap and not in setParent(), so a close action that was set after the popup
    // joined the screen still reaches both follow-ups.
    confirmPopup_->setOnClose(getOnClose());
    noPrismPopup_->setOnClose(getOnClose());
    if (userManager().getUserData().walletPoint < kRefillCost)
        showNoPrismPopup();
    else
        regenEnergy();
}

void NotEnoughEnergyPopup::showNoPrismPopup()
{
    closeForFollowUp(this);
    noPrismPopup_->open();
}

void NotEnoughEnergyPopup::regenEnergy()
{
    closeForFollowUp(this);
    // Holds the confirmation weakly and does not capture this popup. If the confirmation has gone
    // when the server answers, the screen is still refreshed with the new energy.
    afterClosing(this, [confirmation = confirmPopup_](MenuScene* screen) {
        screen->showLoading(true);
        shopManager().postStaminaRecover(whileAlive(screen, [=](const ManagerRequest::Status& status) {
            if (!status.ok())
                return screen->showFailure(status);
            screen->showLoading(false, false, confirmation != nullptr);
            screen->refreshScene();
            if (confirmation)
                confirmation->open();
        }));
    });
}
