/*
 * Plays the home screen and what opens on it by itself: the news, the daily reward, the offer and
 * the tutorial's guidance. Much depends on order, as the news comes before the reward and a popup
 * is decided when the screen is shown. The tests therefore set the server's records, the clock or
 * the stored flags first and show the screen afterwards, sometimes more than once to see what does
 * not return. Where a restart matters, an Installation carries the stored state from one run to
 * the next.
 */
#include "data/goal/GoalManager.h"
#include "data/news/NewsManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Json.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "frame/Navigation.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "menus/home/Home.h"
#include "menus/home/LoginRewardCarousel.h"
#include "menus/home/LoginRewardPopup.h"
#include "server/rules/Offers.h"
#include "shop/offers/LimitedTimePopup.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"
#include "units/widgets/UnitSprite.h"

#include <gtest/gtest.h>

using namespace eng;
using quest::arriveAt;

namespace {

// In seconds, 86400.
constexpr std::time_t kDay = 24 * 60 * 60;
constexpr int kStageWithOffer = 103;

// Built from the game's own text, so that the check does not depend on the wording.
std::string dayLabel(int day)
{
    return localized("Consecutive Reward Label", {{"%counter%", day}});
}

// Makes a new home screen without passing the title again, which counts as another visit.
void showNewHome(Journey& game)
{
    game.show(Home::createScene());
    arriveAt(game, Screen::Home);
}

// The countdown has to be running on the server before the client starts, so the caller starts the
// game itself.
void startWithNewOffer(Journey& game)
{
    game.signUp();
    game.server().edit(game.uid(), [](const auto& ctx) { server::startOfferCountdowns(ctx, kStageWithOffer); });
}

} // namespace

TEST(HomeJourney, TheNextDayBringsTheNewsAndThenTheDailyReward)
{
    Installation installation;
    // The second run builds on the player made here, so a failure in this one ends the test.
    ASSERT_TRUE(installation.run([](Journey& game) {
        game.signUp({.name = "Nova"});
        game.launchPastTitle();
        game.wait(1);
        game.screenshot("home-news");
        title::closeNews(game);
        // Long enough for a reward to have opened after the news, so that its absence means
        // something.
        game.wait(4);
        game.screenshot("home-hub");
        EXPECT_FALSE(game.sees(Util::LS("DAILY REWARDS")));
    }));

    // The day passes between the two runs, while the game is closed.
    installation.skipTime(kDay);
    installation.run([](Journey& game) {
        game.launchPastTitle();
        // A copy, so that it keeps the old balances when the user's data is updated.
        const UserData before = userManager().getUserData();
        game.wait(1);
        // The reward is due but must wait until the news is closed.
        EXPECT_FALSE(game.sees(Util::LS("DAILY REWARDS")));
        title::closeNews(game);
        game.wait(0.6f);
        game.screenshot("home-daily-reward");

        const UserData after = userManager().getUserData();
        EXPECT_EQ(after.consecutiveLoginCounter, 2);
        // Adds up three balances, so the check holds whichever of them the reward is paid into.
        EXPECT_GT(after.credit + after.gachaPoint + after.walletPoint,
                  before.credit + before.gachaPoint + before.walletPoint);
        EXPECT_TRUE(game.sees(Util::LS("NEXT CUMULATIVE LOGIN REWARD TEXT")));
        EXPECT_EQ(goalManager().getCompletedGoalRewardCount(), 1);

        const auto* week = game.first<LoginRewardCarousel>();
        // Pages count from 0, so the second day in a row is page 1. The arrow moves on to page 2,
        // and dragging to the right goes back to page 1.
        EXPECT_EQ(week->getIndex(), 1);
        game.tap("nextDay");
        EXPECT_EQ(week->getIndex(), 2);
        const Vec2 middle = week->getWorldPosition();
        game.drag(middle, middle + Vec2(90, 0));
        game.wait(0.5f);
        EXPECT_EQ(week->getIndex(), 1);

        game.tap(Util::LS("GOALS"));
        arriveAt(game, Screen::Goal);
        game.pressBack();
        arriveAt(game, Screen::Home);
        // Coming back from the goals must not bring either popup up a second time.
        EXPECT_FALSE(game.sees(Util::LS("DAILY REWARDS")));
        EXPECT_FALSE(game.sees(Util::LS("NEWS & EVENTS")));
        EXPECT_TRUE(game.find("goalsButton")->getChildByName("callOut"));
    });
}

TEST(HomeJourney, ADayThatBeginsDuringTheRunBringsItsRewardWithoutTheNews)
{
    Journey game;
    game.signUp();
    game.launchPastTitle();
    title::closeNews(game);
    game.wait(1);

    // The game stays open while the day changes. Leaving the home screen and coming back is what
    // brings the new reward.
    game.skipTime(kDay);
    game.tap("goalsButton");
    arriveAt(game, Screen::Goal);
    game.pressBack();
    arriveAt(game, Screen::Home);
    game.wait(0.6f);
    EXPECT_FALSE(game.sees(Util::LS("NEWS & EVENTS")));
    EXPECT_TRUE(game.sees(Util::LS("DAILY REWARDS")));
    EXPECT_EQ(userManager().getUserData().consecutiveLoginCounter, 2);
    EXPECT_EQ(game.server().requestCount("mydata/daily_login_info"), 1);
}

TEST(HomeJourney, TheRewardWeekTurnsOverAndSkipsAGoalWithoutATarget)
{
    Journey game;
    game.startAt();
    // The first goal has an empty target and must be passed over, so the text names day 30 from
    // the second.
    goalManager().loadMaster(parseJson(R"({"goal": [{"id": 1, "trigger_id": 401, "target": [], "quantity": 4},
        {"id": 2, "trigger_id": 401, "target": [30], "quantity": 9}]})")
                                 .value());

    // The page is the day less one, modulo seven: day 7 is page 6, and day 8 starts again at page
    // 0.
    for (const auto& [days, page] : {std::pair(7, 6), std::pair(8, 0)}) {
        server::Json user = game.serverUser();
        // The server and the client use different JSON types, so the record goes across as text.
        // Only the client's copy gets the new counter.
        Value record = parseJson(user.dump()).value();
        ValueMap fields = record.asMap();
        fields["consecutive_login_counter"] = days;
        userManager().setUserData(fields);

        showNewHome(game);
        LoginRewardPopup::showOn(runningScreen());
        game.wait(1);
        game.screenshot("home-daily-reward-ahead");
        EXPECT_EQ(game.first<LoginRewardCarousel>()->getIndex(), page);
        EXPECT_TRUE(game.sees(dayLabel(days)));
        EXPECT_TRUE(game.sees(localized("NEXT CUMULATIVE LOGIN TEXT", {{"%day%", 30}})));
        game.tap(Util::LS("CONTINUE"));
        // Without this the next round could find the popup of this one.
        game.waitUntilGone(Util::LS("DAILY REWARDS"));
    }
}

TEST(HomeJourney, AnArticleWithAShortDateOrALostPictureIsStillShown)
{
    Journey game;
    game.startAt();
    // The date "2025" has no month or day to show, and the picture of the same article is lost.
    newsManager().setNews(parseJson(R"([
        {"id": 1, "title": "Lost", "category": "event_quest", "content": "a", "post_date": "2025", "image": "gone.png"},
        {"id": 2, "title": "Whole", "category": "event_quest", "content": "b", "post_date": "2025-12-24 10:00:00",
         "image": "news_rift.png"}])")
                              .value());
    showNewHome(game);
    game.tap("newsButton");
    game.wait(0.5f);

    // Height grows upwards, so the article listed first stands above the other.
    EXPECT_GT(game.waitFor("Lost")->getWorldPosition().y, game.waitFor("Whole")->getWorldPosition().y);
    // The asterisk stands for whatever follows. One match for two articles means that the short
    // date gets no line of its own.
    EXPECT_EQ(game.findAll("Update: *").size(), 1u);
    EXPECT_TRUE(game.sees("Update: 12/24"));
    EXPECT_EQ(game.findAll(Util::LS("LAUNCH")).size(), 1u);
    game.tap(Util::LS("LAUNCH"));
    EXPECT_TRUE(isScreenRunning(Screen::Quest));
}

TEST(HomeJourney, EveryWayOutLeadsToItsScreenAndWorksAgainAfterTheReturn)
{
    Journey game;
    game.startAt();
    // Two of the buttons are listed twice in a row, to show that they still work after a return.
    const std::pair<std::string, Screen> ways[] = {
        {"squadButton", Screen::Squad},   {"squadButton", Screen::Squad},
        {"giftsButton", Screen::GiftBox}, {"giftsButton", Screen::GiftBox},
        {"goalsButton", Screen::Goal},    {Util::LS("COOPERATIVE"), Screen::QuestMultiPlayer},
    };
    for (const auto& [button, screen] : ways) {
        game.tap(button);
        arriveAt(game, screen);
        game.pressBack();
        arriveAt(game, Screen::Home);
    }
    game.hold(game.first<UnitSprite>());
    arriveAt(game, Screen::UnitDetail);
}

TEST(HomeJourney, AFullInventoryStopsTheWayToTheMap)
{
    Journey game;
    // Relies on the new player's units already filling a limit of four.
    game.signUp({.maxUnit = 4});
    game.startAt();
    game.tap("singlePlayer");
    game.wait(0.6f);
    EXPECT_TRUE(isScreenRunning(Screen::Home));
    // The backing shows that a popup has opened over the home screen.
    EXPECT_TRUE(runningScreen()->getBacking());
}

TEST(HomeJourney, ThePointerShowsOnTheFirstVisitOnly)
{
    Journey game;
    KeyValueStore::instance().setBool(UserManager::TUTORIAL_HOME_TAP_MISSION, true);
    game.startAt();
    game.screenshot("home-first-visit");
    EXPECT_TRUE(game.sees("tapNode"));
    showNewHome(game);
    EXPECT_FALSE(game.sees("tapNode"));
}

TEST(HomeJourney, InTheTutorialOnlyTheSoloButtonIsOffered)
{
    Journey game;
    // With no login today a reward would be due, and clearing newsShown below makes the news due
    // as well. Their absence is then the tutorial's doing.
    game.signUp({.tutorialStep = server::TutorialStep::SquadEdit, .loggedInToday = false});
    game.startAt();
    newsManager().newsShown = false;
    game.show(Home::createScene());
    // Not even for a moment, between the end of the slide and the start of the guidance.
    game.wait(BaseScene::kGuidanceDelay - 2 * Stage::kFrame);
    // Taps the place, not the node, so that the touch goes to whatever is in front there. It must
    // lead nowhere.
    game.tap(game.find("squadButton")->getWorldBoundingBox().centre());
    game.wait(1.5f);
    ASSERT_TRUE(isScreenRunning(Screen::Home));
    game.screenshot("home-tutorial");
    EXPECT_FALSE(game.sees(Util::LS("NEWS & EVENTS")));
    EXPECT_FALSE(game.sees(Util::LS("DAILY REWARDS")));

    // With the guidance up, this button is still dead and only the solo one leads on.
    game.tap("squadButton");
    EXPECT_TRUE(isScreenRunning(Screen::Home));
    game.tap("singlePlayer");
    EXPECT_TRUE(isScreenRunning(Screen::Quest));
}

TEST(HomeJourney, ANewOfferOpensOnceItsViewingIsRecorded)
{
    Journey game;
    startWithNewOffer(game);
    game.server().refuseNext("shop/limited_time_viewed", "Not now.");
    game.startAt();
    // The popup exists but stays shut, because the server refused to record the viewing.
    EXPECT_FALSE(game.first<LimitedTimePopup>()->isOpen());

    // The second visit asks again and is accepted, so the popup opens. By the third visit the
    // offer is recorded as seen and no popup is made.
    showNewHome(game);
    game.screenshot("home-offer");
    EXPECT_TRUE(game.first<LimitedTimePopup>()->isOpen());
    showNewHome(game);
    EXPECT_FALSE(game.first<LimitedTimePopup>());
}

TEST(HomeJourney, AnOfferWhoseAnswerOutlivesTheHubIsDropped)
{
    Journey game;
    startWithNewOffer(game);
    // Held before the start, as the request goes out when the home screen opens. The answer then
    // arrives after the player has moved to the menu.
    game.server().holdAnswers("shop/limited_time_viewed");
    game.startAt();
    game.tap("footerMenu");
    arriveAt(game, Screen::Menu);
    game.server().releaseAnswers();
    game.wait(1);
    EXPECT_FALSE(runningScreen()->getBacking());
}
