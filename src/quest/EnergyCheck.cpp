/*
 * Holds a stage back when the player's stamina is below its cost, by opening a popup that was
 * added to the screen beforehand.
 */
#include "quest/EnergyCheck.h"

#include "data/user/UserManager.h"
#include "frame/BaseScene.h"
#include "shop/packages/NotEnoughEnergyPopup.h"

using namespace eng;

Popup* addEnergyPopup(BaseScene* screen)
{
    return screen->add(NotEnoughEnergyPopup::create(), Anchor::Middle, centred, BaseScene::kPopupZ);
}

bool offerRefillIfShort(BaseScene* screen, Popup* energyPopup, int cost)
{
    // Having exactly enough passes: 5 stamina for a cost of 5 opens nothing.
    if (userManager().getUserData().stamina >= cost)
        return false;
    screen->openPopup(energyPopup);
    return true;
}
