// The taps that lead from a won battle, solo or co-op, through its results and back to the menus.
#pragma once

#include "tests/support/game/Journey.h"

namespace results {

/// Whether the player watches the animations, or taps SKIP as soon as it is active.
enum class Pace { Watch, Skip };

/// Whether an active button with the key's text shows.
bool offers(Journey& game, const std::string& textKey);
/// Waits for that button, and for the screen to take touches, and taps it.
void tapButton(Journey& game, const std::string& textKey);

/// Waits for the result screen and passes its lesson, bonus, crates and loot chances; ends on the rewards screen.
void passLoot(Journey& game, Pace pace = Pace::Skip);
/// Ends when all rewards show and the button reads CONTINUE. Gives the number of new units that were presented.
int revealRewards(Journey& game, Pace pace = Pace::Skip);
/// Goes on from there through whichever popups come, until the rewards screen has gone.
void leaveRewards(Journey& game);
/// All of it.
void passAll(Journey& game, Pace pace = Pace::Skip);

} // namespace results
