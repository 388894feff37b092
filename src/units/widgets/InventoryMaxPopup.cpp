/*
 * Compares the number of owned units with the player's capacity and, when no room is left, opens a
 * dialog whose buttons lead to expanding, selling or enhancing. `openIfFull` runs the whole
 * sequence: it refreshes the figures, chooses the message and opens the dialog on the given
 * screen.
 */
#include "units/widgets/InventoryMaxPopup.h"

#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/Director.h"
#include "frame/BaseScene.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/popups/Prompts.h"
#include "frame/widgets/Widgets.h"
#include "shop/Shop.h"
#include "units/enhance/Enhancement.h"
#include "units/list/Disposal.h"

using namespace eng;

namespace {

constexpr float kButtonNarrowing = 1.4f;
constexpr float kDialogHeight = 200;

} // namespace

InventoryMaxPopup* InventoryMaxPopup::create()
{
    return make<InventoryMaxPopup>();
}

bool InventoryMaxPopup::init()
{
    if (!Dialog::init())
        return false;

    // Builds a button that closes this dialog before it pushes the target screen, so that the
    // dialog is not left open on the screen the player comes back to.
    const auto wayOut = [this](ButtonType type, const char* key, Scene* (*createScene)()) {
        Button* button = textButton(type, Util::LS(key));
        onTap(button, [this, createScene] {
            close();
            director().pushScene(createScene());
        });
        return button;
    };
    const std::vector<Button*> buttons{wayOut(ButtonType::Special, "EXPAND", &Shop::createScene),
                                       wayOut(ButtonType::Normal, "SELL", &Disposal::createScene),
                                       wayOut(ButtonType::Normal, "ENHANCE", &Enhancement::createScene)};
    // The size is copied before the loop, so narrowing the first button does not affect the
    // others: from a width of 140, all become 100 wide.
    const Size wide = buttons.front()->getContentSize();
    for (Button* button : buttons)
        button->setContentSize({wide.width / kButtonNarrowing, wide.height});
    setButtons(buttons);

    // Both figures are still 0 here; the text holds the place until `inventoryExceedsMax` sets the
    // real one.
    showExcess("Inventory exceeded message");
    setDialogSize({getContentSize().width, kDialogHeight});
    return true;
}

void InventoryMaxPopup::refreshData()
{
    unitCount_ = unitManager().getUserUnitsCount();
    capacity_ = userManager().getUserData().maxUnit;
}

bool InventoryMaxPopup::inventoryExceedsMax()
{
    refreshData();
    // Reaching the capacity already counts as full. With room for 100, 99 units give false and
    // leave the message alone, 100 use the text for 0, 101 the text for 1, and 103 the general
    // text with 3 filled in.
    const int excess = unitCount_ - capacity_;
    if (excess < 0)
        return false;
    showExcess(excess == 0   ? "Inventory exceeded message by 0"
               : excess == 1 ? "Inventory exceeded message by 1"
                             : "Inventory exceeded message");
    return true;
}

void InventoryMaxPopup::showExcess(const std::string& messageKey)
{
    setMessage(Util::LS("INVENTORY FULL"), localized(messageKey, {{"%num%", unitCount_ - capacity_}}));
}

bool InventoryMaxPopup::openIfFull(BaseScene* screen)
{
    // On false nothing has been opened and the caller can go on with its action.
    if (!inventoryExceedsMax())
        return false;
    screen->openPopup(this);
    closeOnTouchOutside(screen, this);
    return true;
}
