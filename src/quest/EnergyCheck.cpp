#include "quest/EnergyCheck.h"

#include "data/user/UserManager.h"
#include "frame/BaseScene.h"
#include "shop/packages/NotEnoughEnergyPopup.h"

using namespace eng;

Popup* addEnergyPopup(BaseScene* screen)
{
    auto* popup = NotEnoughEnergyPopup::create();
    popup->setOnClose([screen] { screen->showBacking(false); });
    return screen->add(popup, Anchor::Middle, centred, BaseScene::kPopupZ);
}

bool offerRefillIfShort(BaseScene* screen, Popup* energyPopup, int cost)
{
    if (userManager().getUserData().stamina >= cost)
        return false;
    screen->showBacking(true);
    energyPopup->setOnClose([screen] { screen->showBacking(false); });
    energyPopup->open();
    return true;
}
