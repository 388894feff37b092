/*
 * Checks the scene that presents newly acquired units: which entries of its list it shows, which
 * sounds go with them and where taps lead. The tests hand it pairs of a unit id and a flag for
 * being new, then tap the middle of the screen and look at the running screen.
 */
#include "engine/scene/Director.h"
#include "frame/Navigation.h"
#include "tests/support/game/Journey.h"
#include "units/UnitAcquireAnimation.h"

#include <gmock/gmock.h>

using namespace eng;
using testing::Contains;
using testing::Not;

namespace {

constexpr int kUncommonUnit = 114;
constexpr int kSuperRareUnit = 116;
constexpr int kEpicUnit = 113;

void tapScreen(Journey& game)
{
    game.tap(visibleSize().centre());
}

} // namespace

TEST(NewUnitJourney, TapsStepThroughTheNewUnitsOnly)
{
    Journey game;
    game.startAt();
    director().pushScene(UnitAcquireAnimation::createScene(
        {{kUncommonUnit, true}, {kSuperRareUnit, true}, {kEpicUnit, false}, {kEpicUnit, true}}));
    game.wait(0.7f);
    game.screenshot("units-acquire-pod");
    EXPECT_FALSE(game.sees("acquire_uncommon.png"));

    // A tap before the pod has opened moves on at once.
    tapScreen(game);
    game.wait(0.9f);
    game.screenshot("units-acquire-burst");
    game.waitFor("acquire_super_rare.png");
    game.wait(0.8f);
    game.screenshot("units-acquire");
    EXPECT_TRUE(game.sees("TAP TO CONTINUE"));
    EXPECT_THAT(game.soundsPlayed(), Contains("sfx_item_obtain_super_rare.mp3"));
    // The first unit was tapped away before its pod opened, so its sound must never have been
    // played.
    EXPECT_THAT(game.soundsPlayed(), Not(Contains("sfx_item_obtain_uncommon.mp3")));

    tapScreen(game);
    EXPECT_TRUE(isScreenRunning(Screen::Home));
}

TEST(NewUnitJourney, AfterTheTutorialsSummonTheFirstTapLeadsToTheUnitsHub)
{
    Journey game;
    game.signUp({.tutorialStep = server::TutorialStep::Summon});
    game.startAt([] { return UnitAcquireAnimation::createScene({{kUncommonUnit, true}, {kEpicUnit, true}}); });
    tapScreen(game);
    EXPECT_TRUE(isScreenRunning(Screen::Units));
    // The hub has to replace the scene; a depth of 2 would let the back key return to it.
    EXPECT_EQ(director().getStackDepth(), 1);
}
