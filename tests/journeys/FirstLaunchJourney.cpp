/*
 * Plays the way from the intro movie to a registered account: the splash, the choice of a leader,
 * the name and the loading. The first test runs the game twice on one Installation, so that the
 * second run meets the account that the first one saved. The others use a single Journey each and
 * try refused names, the way back to the leaders, and taps or a trip to the background during the
 * intro.
 */
#include "data/user/RestoreId.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/GameLabel.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"

#include <gtest/gtest.h>

using namespace eng;
using quest::arriveAt;

namespace {

// The key is looked up as a localized text first. The cast is to a reference, so a node that is no
// GameLabel throws instead of giving a wrong colour.
Color3 colorOf(Journey& game, const std::string& key)
{
    return dynamic_cast<GameLabel&>(*game.waitFor(Util::LS(key))).getTextColor().rgb();
}

} // namespace

TEST(FirstLaunchJourney, ANewPlayerWatchesTheIntroPicksALeaderGivesANameAndLoads)
{
    Installation installation;
    ASSERT_TRUE(installation.run([](Journey& game) {
        game.launch();
        game.wait(3.2f);
        game.screenshot("title-intro");
        game.waitFor("start/tap_to_start.png");
        game.screenshot("title-splash");
        EXPECT_FALSE(game.sees(Util::LS("RESTORE ID")));
        title::tapToStart(game);

        arriveAt(game, Screen::LeaderSelect);
        EXPECT_TRUE(game.sees("shine_red.png"));
        title::tapLeader(game, Element::Water);
        EXPECT_FALSE(game.sees("shine_red.png"));
        EXPECT_EQ(colorOf(game, "Water"), (Color3{59, 211, 255}));
        EXPECT_EQ(colorOf(game, "Fire"), (Color3{255, 70, 45}));
        game.screenshot("title-leader");

        title::confirmLeader(game);
        game.type("nova the great");
        game.screenshot("title-name");
        EXPECT_TRUE(game.sees("Zevuzevid"));

        // Holds the loading at this request, so that the run ends in the middle of it. The second
        // run depends on that.
        game.server().holdAnswers("data/user_master");
        game.tap(Util::LS("OK"));
        game.waitFor("*% " + Util::LS("COMPLETE"));
        game.wait(1);
        game.screenshot("title-loading");

        EXPECT_EQ(director().getStackDepth(), 1);
        // The typed name is capitalised and cut to nine characters, of which the last is the space
        // after "the".
        EXPECT_EQ(game.serverUser()["name"].asString(), "Nova the ");
        EXPECT_EQ(game.server().lastParams("access/register").integer("unit_id"), 114);
    }));

    // Killed while loading, the game still knows the account, and goes on to the tutorial's battle.
    installation.run([](Journey& game) {
        game.launch();
        title::reachSplash(game);
        EXPECT_TRUE(game.sees(game.serverUser()["restore_id"].asString()));
        game.screenshot("title-returning");
        title::tapToStart(game);
        game.waitUntil("the battle", [] { return director().getStackDepth() == 2; });
        // The first run did register, so the count covers this run alone. A request here would
        // mean that the saved account was not used.
        EXPECT_EQ(game.server().requestCount("access/register"), 0);
    });
}

TEST(FirstLaunchJourney, TheNameScreenSurvivesRefusalsAndLeadsBackToTheLeaders)
{
    Journey game;
    game.launch();
    title::tapToStart(game);
    arriveAt(game, Screen::LeaderSelect);
    title::confirmLeader(game);
    game.pressBack();
    arriveAt(game, Screen::LeaderSelect);
    // Another leader than on the first visit, so that the unit id 126 checked at the end proves
    // that the later choice counts.
    title::tapLeader(game, Element::Shadow);
    title::confirmLeader(game);

    game.tap(Util::LS("OK"));
    title::answer(game, Util::LS("USER CREATE FAILED"));
    EXPECT_EQ(game.server().requestCount("access/register"), 0);

    auto* nameBox = game.first<EditBox>();
    game.tap(nameBox);
    game.type(" ");
    game.tap(Util::LS("OK"));
    title::answer(game, Util::LS("INVALID USER NAME"));

    game.tap(nameBox);
    game.type("Vex");
    game.server().refuseNext("access/register", "Not now.");
    game.tap(Util::LS("OK"));
    title::answer(game, "Not now.");
    // The box was not emptied after the refusal of the lone space, so the new letters were added
    // to it. The server's refusal keeps the text too, and the next OK sends it again.
    EXPECT_EQ(nameBox->getText(), " Vex");
    EXPECT_EQ(NativeBridge::getSavedUUID(), "");

    game.tap(Util::LS("OK"));
    game.waitUntil("the title", [] { return isScreenRunning(Screen::Start); });
    EXPECT_EQ(game.server().lastParams("access/register").integer("unit_id"), 126);
    EXPECT_EQ(NativeBridge::getNativeUserProperty(kRestoreIdProperty), game.serverUser()["restore_id"].asString());
}

TEST(FirstLaunchJourney, TheIntroIgnoresAnEarlyTapAndGoesOnAfterTheBackground)
{
    Journey game;
    game.launch();
    game.wait(0.4f);
    game.tap(visibleSize().centre());
    EXPECT_TRUE(isScreenRunning(Screen::IntroMovie));

    // Three and a half of its four seconds are over. It goes on from the first, a second after the return.
    game.wait(3.7f);
    game.goToBackground();
    // The minute in the background must not count as playing time, or the movie would be over at
    // the next check.
    game.skipTime(60);
    game.comeToForeground();
    game.wait(3.7f);
    EXPECT_TRUE(isScreenRunning(Screen::IntroMovie));
    game.wait(0.7f);
    EXPECT_TRUE(isScreenRunning(Screen::Start));
}

TEST(FirstLaunchJourney, ATapAnywhereSkipsTheIntro)
{
    Journey game;
    game.launch();
    // Late enough for a tap to count, unlike the 0.4 seconds in the test before.
    game.wait(1.2f);
    game.tap(Vec2(20, 20));
    EXPECT_TRUE(isScreenRunning(Screen::Start));
}
