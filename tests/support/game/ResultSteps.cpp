/*
 * Taps through the screens after a battle: loot, rewards, then whatever popups stand before the
 * menus. Buttons are found by their text and count only while they take touches, which is how the
 * steps tell a finished animation from a running one. passAll shows the required order, since
 * passLoot ends where revealRewards begins, and leaveRewards needs the CONTINUE that revealRewards
 * waits for but leaves untapped.
 */
#include "tests/support/game/ResultSteps.h"

#include "frame/BaseScene.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"

namespace results {

namespace {

/// The frontmost one that shows the text and is active.
Button* activeButton(Journey& game, const std::string& textKey)
{
    Button* found = nullptr;
    // The loop keeps the last match instead of stopping at the first, because later nodes lie in
    // front. A label counts only if its direct parent is a button.
    for (eng::Node* label : game.findAll(Util::LS(textKey))) {
        if (auto* button = dynamic_cast<Button*>(label->getParent()); button && button->isTouchEnabled())
            found = button;
    }
    return found;
}

/// Taps the first of the buttons that is offered, until the screen has gone.
void tapThrough(Journey& game, Screen screen, const std::vector<std::string>& textKeys)
{
    game.waitUntil("the end of " + Util::getScreenName(screen), [&] {
        // The order of the keys is a priority, and each round makes at most one tap. The screen is
        // checked again for each key, so that a button with the same text on the following screen
        // is not tapped.
        for (const std::string& key : textKeys) {
            if (const Button* button = isScreenRunning(screen) ? activeButton(game, key) : nullptr) {
                game.tap(button->getWorldBoundingBox().centre());
                break;
            }
        }
        return !isScreenRunning(screen);
    });
}

} // namespace

bool offers(Journey& game, const std::string& textKey)
{
    return activeButton(game, textKey) != nullptr;
}

void tapButton(Journey& game, const std::string& textKey)
{
    // A popup that is giving way to another may still show the same text.
    game.wait(0.6f);
    game.waitUntil(textKey, [&] { return offers(game, textKey); });
    game.tap(activeButton(game, textKey));
}

void passLoot(Journey& game, Pace pace)
{
    game.waitUntil("the result", [] { return isScreenRunning(Screen::QuestResult); });
    std::vector<std::string> buttons{"OK", "CONTINUE"};
    // SKIP goes last, so it is tapped only while neither OK nor CONTINUE is active.
    if (pace == Pace::Skip)
        buttons.emplace_back("SKIP");
    tapThrough(game, Screen::QuestResult, buttons);
}

int revealRewards(Journey& game, Pace pace)
{
    constexpr float kLongestReveal = 120;
    int presented = 0;
    const auto takeStep = [&] {
        if (isScreenRunning(Screen::UnitAcquireAnimation)) {
            ++presented;
            // The inner wait taps near the left edge until the rewards screen is back. Because it
            // does not return earlier, one presentation is counted once, however many taps it
            // takes.
            game.waitUntil("the new unit", [&] {
                game.tap(eng::Vec2(5, 100));
                return isScreenRunning(Screen::QuestReward);
            });
        } else if (pace == Pace::Skip && offers(game, "SKIP")) {
            game.tap(activeButton(game, "SKIP"));
        }
        return offers(game, "CONTINUE");
    };
    // The reveal gets its own, long limit because a watching player sits through the animations of
    // all rewards.
    game.waitUntil("all rewards", takeStep, kLongestReveal);
    return presented;
}

void leaveRewards(Journey& game)
{
    // RATE LATER stands first so that its popup is answered before the CONTINUE of the screen
    // behind it.
    tapThrough(game, Screen::QuestReward, {"RATE LATER", "CONTINUE"});
}

void passAll(Journey& game, Pace pace)
{
    passLoot(game, pace);
    revealRewards(game, pace);
    leaveRewards(game);
}

} // namespace results
