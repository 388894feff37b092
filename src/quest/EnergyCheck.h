// The check that the player has the energy for a stage, and the popup that offers a refill.
#pragma once

class BaseScene;
class Popup;

/// Adds the refill popup to a screen, closed.
Popup* addEnergyPopup(BaseScene* screen);

/// With less energy than `cost`, dims the screen, opens its refill popup and returns true.
bool offerRefillIfShort(BaseScene* screen, Popup* energyPopup, int cost);
