// The steps of a summon that follow its confirmation.
#pragma once

#include "tests/support/game/Journey.h"

/// Waits for the summon machine and drags its key or Prism in. Gives the point at which it was let go.
eng::Vec2 slideIntoMachine(Journey& game);
/// Taps through the presentation of new units, if one comes. The result follows, or in the tutorial the units hub.
void tapThroughNewUnits(Journey& game);
