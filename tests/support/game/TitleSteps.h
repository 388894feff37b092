// The taps that lead from the launch to the first playable screen.
#pragma once

#include "data/unit/Element.h"
#include "tests/support/game/Journey.h"

#include <string>

namespace title {

/// Waits for the title's splash, skipping the intro if that is playing.
void reachSplash(Journey& game);
/// The same, and then the tap that logs in.
void tapToStart(Journey& game);

/// On the leader selection.
void tapLeader(Journey& game, Element element);
/// From the leader selection until the name screen takes letters.
void confirmLeader(Journey& game);
/// From the launch of a new installation until the account has been asked for; the title then loads by itself.
void enrol(Journey& game, const std::string& name, Element leader = Element::Fire);

/// Waits for a popup's text, taps the popup's button with that caption, and lets the dimming lift.
void answer(Journey& game, const std::string& text, const std::string& button = "OK");
/// Closes the news that the home screen opens with.
void closeNews(Journey& game);

} // namespace title
