// Steps on the unit screens that several journeys take.
#pragma once

#include "tests/support/game/Journey.h"
#include "units/list/Inventory.h"

#include <string>
#include <vector>

/// Taps the footer's units tab and then the hub's row with that text key.
void openUnitScreen(Journey& game, const std::string& rowKey);

/// The cell of a unit in the list that is showing.
Inventory::Cell cellOf(Journey& game, int userUnitId);
void tapUnit(Journey& game, int userUnitId);
/// The master ids of the list that is showing, in its order.
std::vector<int> listedUnitIds(Journey& game);

/// On the disposal screen: selects the units and confirms their sale.
void sellUnits(Journey& game, const std::vector<int>& userUnitIds);

/// From the enhancement screen at the tutorial's first enhancement: follows the pointer and taps ENHANCE.
void sendTutorialEnhancement(Journey& game);
/// From the lesson on morphing: follows the pointer through the units hub and taps MORPH.
void sendTutorialMorph(Journey& game);
/// Both steps with their results, up to the lesson on the Pod Warp, which is left open.
void playGrowthTutorial(Journey& game);
