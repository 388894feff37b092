/*
 * Goes from the launch past the intro, the splash and the choice of leader to the naming of the
 * player, and answers popups. enrol chains the steps in the order in which the screens appear.
 */
#include "tests/support/game/TitleSteps.h"

#include "engine/ui/EditBox.h"
#include "frame/Util.h"
#include "units/leader/Starters.h"

namespace title {

namespace {

constexpr const char* kTapToStart = "start/tap_to_start.png";

} // namespace

void reachSplash(Journey& game)
{
    // Taps on the intro's background skip it, and the splash's own picture tells when to stop.
    game.tapUntil("intro_movie_background", [&] { return game.sees(kTapToStart); });
    game.wait(0.5f);
}

void tapToStart(Journey& game)
{
    reachSplash(game);
    game.tap(kTapToStart);
}

void tapLeader(Journey& game, Element element)
{
    game.tap(starterOf(element).picture);
}

void confirmLeader(Journey& game)
{
    game.tap(Util::LS("SELECT"));
    const auto* nameBox = game.waitFor<eng::EditBox>();
    // The box exists before it has the focus, and enrol types straight after this step, so the
    // letters need the focus to be there.
    game.waitUntil("the keyboard", [nameBox] { return nameBox->hasFocus(); });
}

void enrol(Journey& game, const std::string& name, Element leader)
{
    game.launch();
    tapToStart(game);
    tapLeader(game, leader);
    confirmLeader(game);
    game.type(name);
    game.tap(Util::LS("OK"));
}

void answer(Journey& game, const std::string& text, const std::string& button)
{
    // Both texts are matched as shown, so callers translate keys first, as closeNews does. The
    // pause after the text appears lets the popup come to rest before the tap.
    game.waitFor(text);
    game.wait(0.6f);
    game.tap(button);
    game.wait(0.3f);
}

void closeNews(Journey& game)
{
    answer(game, Util::LS("NEWS & EVENTS"), Util::LS("CONTINUE"));
}

} // namespace title
