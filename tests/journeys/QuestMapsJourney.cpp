// The two views of the quest maps, the special missions, and the way back to them after a mission.
#include "data/quest/QuestManager.h"
#include "engine/core/KeyValueStore.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/SpriteCarousel.h"
#include "quest/QuestUtil.h"
#include "quest/select/QuestEventSelect.h"
#include "quest/select/QuestExpandMenu.h"
#include "quest/select/QuestMapSelect.h"
#include "server/rules/Squads.h"
#include "tests/support/game/QuestSteps.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ranges>

using namespace eng;
using namespace quest;

namespace {

// Ids that the assertions use as plain numbers. A grinding planet of 0 means none, which is why
// the first journey expects 0 after an event stage and 1 after a stage of Verdane.
constexpr int kVerdane = 1;
constexpr int kCindral = 2;
constexpr int kRift = 20;
// The whole planet has to be in here: with these five cleared its counter reads 5/5, and Cindral
// is open.
const std::vector<int> kAllOfVerdane{101, 102, 103, 104, 105};
constexpr int kEmberSeam = 3101;
constexpr int kRootSeam = 3301;
// In seconds, 43200. The first journey sees 11h 59m left once Root Mines is open, so a skip of
// this length takes the clock just past the end of that event.
constexpr double kHalfADay = 12 * 3600;

// Signs nobody up itself, so a test that needs a particular account must call signUp before this.
// The scene is made inside the lambda, when startAt runs it.
void startAtEvents(Journey& game)
{
    game.startAt([] { return QuestEventSelect::createScene(QuestMode::Solo, RoomType::Public); });
}

// Looked up anew on each call, because going to another screen and back can replace the list and
// leave an older pointer behind.
uix::ScrollView* list(Journey& game)
{
    return game.first<MenuListScene>()->getScrollView();
}

// Scrolls first, since a row further down may be out of reach of a tap. The half second lets the
// row finish opening or closing before the caller reads positions or taps inside it.
void tapRow(Journey& game, const std::string& text)
{
    game.tap(scrollTo(game, text));
    game.wait(0.5f);
}

// The second at the end gives the screen time to act on the return, so that the checks see the
// settled state and not the one from before.
void leaveAndComeBack(Journey& game)
{
    game.goToBackground();
    game.comeToForeground();
    game.wait(1);
}

/// The stages of the open cell stand 10 apart as they are drawn, scaled down, and 10 clear of its ends.
void expectOpenStagesEvenlySpaced(Journey& game)
{
    const auto cells = game.all<QuestExpandMenu>();
    const auto open = std::ranges::find_if(cells, &ExpandMenu::isOpen);
    // A failed ASSERT leaves only this helper and the calling test runs on; it is here to keep the
    // end iterator from being dereferenced below.
    ASSERT_NE(open, cells.end());
    const Node* stages = (*open)->getSubPanel();
    ASSERT_FALSE(stages->getChildren().empty());
    // Starts at the lower end of the cell and climbs, so the children must be in order from bottom
    // to top. With panels 80 high the first would span 10 to 90 and the second would have to begin
    // at 100.
    float top = 0;
    for (const Node* panel : stages->getChildren()) {
        EXPECT_NEAR(bottomOf(panel) - top, 10, 0.01f);
        top = topOf(panel);
    }
    // The gap above the last panel, which the loop does not reach.
    EXPECT_NEAR(heightOf(stages) - top, 10, 0.01f);
}

// Lists the screens from the bottom of the stack to the top, without the root scene. The Screen
// value is read from the tag of a scene's first child, so each scene above the root must have a
// child.
std::vector<Screen> screensOverTheRoot()
{
    std::vector<Screen> screens;
    for (const Scene* scene : director().getSceneStack() | std::views::drop(1))
        screens.push_back(static_cast<Screen>(scene->getChildren().front()->getTag()));
    return screens;
}

} // namespace

// Follows the grinding planet, the stored value that later decides where a mission returns to. It
// is written when a stage is chosen, so both an event stage and a cleared planet's stage are
// tried.
TEST(QuestMapsJourney, AClearedPlanetOpensTheNextAndListsTodaysEvent)
{
    Journey game;
    game.signUp({.clearedStages = kAllOfVerdane});
    game.startAt([] { return QuestMapSelect::createScene(QuestMode::Solo, RoomType::Public); });
    EXPECT_TRUE(game.sees("Cindral"));
    game.screenshot("quest-new-planet");

    // The map opens on the newly opened Cindral, so the cleared planet lies one step to the left.
    game.tap(game.first<SpriteCarousel>()->getLeftArrow());
    game.waitFor("5/5");
    game.screenshot("quest-cleared-planet");
    openStages(game);
    tapRow(game, "Root Mines");
    EXPECT_TRUE(game.sees(Util::LS("Wed") + " " + Util::LS("Only")));
    EXPECT_TRUE(game.sees("11h 59m"));
    game.screenshot("quest-stages-event-open");
    chooseStage(game, kRootSeam);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(KeyValueStore::instance().getInt(QuestManager::QUEST_CURRENT_GRINDING_PLANET, -1), 0);

    game.pressBack();
    arriveAt(game, Screen::QuestStageSelect);
    chooseStage(game, 105);
    EXPECT_EQ(KeyValueStore::instance().getInt(QuestManager::QUEST_CURRENT_GRINDING_PLANET), kVerdane);
}

// The purse drives this journey: 8 prisms pay for one unlock at 5 and leave 3, too few for a
// second. Energy starts at 0, so the launch at the end can succeed only if the stage costs none.
TEST(QuestMapsJourney, ListViewSpecialMissionsAndAnEventBoughtOpen)
{
    Journey game;
    game.signUp({.clearedStages = kAllOfVerdane, .prism = 8, .energy = 0});
    game.startAt();
    openPlanets(game);
    // Kept to show that the list takes the place of the map. Were it pushed on top, the depth
    // would be one more.
    const int depth = director().getStackDepth();
    game.tap(Util::LS("LIST VIEW"));
    arriveAt(game, Screen::QuestListSelect);
    EXPECT_EQ(director().getStackDepth(), depth);
    EXPECT_EQ(KeyValueStore::instance().getString("quest_view_preference"), "list");
    game.screenshot("quest-list");
    tapRow(game, "Verdane");
    expectOpenStagesEvenlySpaced(game);
    game.screenshot("quest-list-open");
    game.tap("Verdane");

    game.tap(Util::LS("SPECIAL"));
    arriveAt(game, Screen::QuestEventSelect);
    EXPECT_TRUE(game.sees("--m --s"));
    game.screenshot("quest-special");
    // Counted before the purchase, as the new rows are recognised only by the number of cells
    // growing.
    const std::size_t eventsToday = game.all<QuestExpandMenu>().size();
    game.tap("unlockButton");
    game.wait(0.6f);
    game.screenshot("quest-unlock");
    game.tap("morphButton");
    game.waitUntil("the mines to open", [&] { return game.all<QuestExpandMenu>().size() > eventsToday; });
    EXPECT_EQ(game.serverUser()["wallet_point"].asInt(), 3);

    // What is open cannot be bought again, and the rest is now too dear.
    game.tapUntil("unlockButton", [&] { return game.sees("xpButton"); });
    game.wait(0.6f);
    // Two offers remain, each showing the 3 prisms left against the price of 5.
    EXPECT_EQ(game.findAll("3 / 5").size(), 2u);
    game.screenshot("quest-unlock-again");
    // This one is already open, so the tap must do nothing. If it sent a request, the count below
    // would be 2.
    game.tap("morphButton");
    game.tap("xpButton");
    game.waitFor("NOT ENOUGH PRISMS");
    EXPECT_EQ(game.server().requestCount("quest/unlock_event"), 1);
    game.tap("okBtn");
    game.wait(1);

    // Its stages take no energy.
    tapRow(game, "Ember Mines");
    expectOpenStagesEvenlySpaced(game);
    EXPECT_FALSE(game.sees("unlockButton"));
    game.screenshot("quest-special-open");
    chooseStage(game, kEmberSeam);
    chooseAlly(game);
    EXPECT_TRUE(game.sees("-0"));
    launch(game);
    EXPECT_EQ(game.serverUser()["stamina"].asInt(), 0);
}

// An open cell holds the list's touch off, and that has to survive a trip to the background. With
// all cells closed the same trip must leave the list scrollable.
TEST(QuestMapsJourney, OnlyAnOpenCellKeepsTheListStill)
{
    Journey game;
    startAtEvents(game);
    tapRow(game, "The Rift Stirs");
    leaveAndComeBack(game);
    EXPECT_FALSE(list(game)->isTouchEnabled());

    // Coming back from the allies builds the rows anew, all closed.
    chooseStage(game, 2001);
    game.pressBack();
    arriveAt(game, Screen::QuestEventSelect);
    leaveAndComeBack(game);
    EXPECT_TRUE(list(game)->isTouchEnabled());
    EXPECT_TRUE(game.sees("unlockButton"));
    // The return must not shift the banner either; a tenth of a unit allows for rounding.
    EXPECT_NEAR(game.find("eventBanner")->getWorldPosition().x, visibleSize().width / 2, 0.1f);

    game.tap("eventBanner");
    arriveAt(game, Screen::Gacha);
    EXPECT_TRUE(game.sees("backButton"));
}

TEST(QuestMapsJourney, AnEventThatHasEndedReloadsTheList)
{
    Journey game;
    startAtEvents(game);
    // The clock moves after the list was built, so the row of the ended event is still there to be
    // tapped.
    game.skipTime(kHalfADay);
    tapRow(game, "Root Mines");
    EXPECT_TRUE(game.sees(Util::LS("mission_unlock_expired")));
    game.screenshot("quest-special-expired");
    game.tap("okBtn");
    game.wait(1);

    tapRow(game, "Sun Mines");
    // Taps the row shut again: the unlock button is not to be seen while a cell is open.
    game.tap("Sun Mines");
    game.tap("unlockButton");
    game.waitFor("morphButton");
}

// Here the cell is opened before the time runs out, so the end of the event is noticed only when
// the stage itself is tapped.
TEST(QuestMapsJourney, AStageOfAnEventThatHasEndedLeadsHome)
{
    Journey game;
    startAtEvents(game);
    tapRow(game, "Root Mines");
    game.skipTime(kHalfADay);
    tapStage(game, kRootSeam);
    game.waitFor(Util::LS("MISSION UNAVAILABLE"));
    game.wait(0.5f);
    game.screenshot("quest-unavailable");
    game.tap(Util::LS("CONTINUE"));
    // The event list and whatever lay under it must be gone, not just covered by Home.
    EXPECT_EQ(screensOverTheRoot(), std::vector{Screen::Home});
}

TEST(QuestMapsJourney, ACoopOnlyEventLeadsToARoom)
{
    Journey game;
    startAtEvents(game);
    tapRow(game, "Rift Raid");
    game.screenshot("quest-coop-only");
    game.tap(Util::LS("CANCEL"));
    game.wait(1);
    tapRow(game, "Rift Raid");
    // The popup was cancelled once and opened again. Two matches would mean that the first one had
    // stayed behind.
    EXPECT_EQ(game.findAll(Util::LS("COOPERATIVE ONLY")).size(), 1u);
    game.tap(Util::LS("HOST MISSION"));
    game.waitFor(Util::LS("SPECIAL MISSIONS - COOPERATIVE"));
    game.wait(1);

    // Only the next lobby request fails. The same stage is then tapped again and must reach the
    // room, so a refusal may not leave the screen stuck.
    game.server().refuseNext("multiplayer/lobby", "Every room is taken.");
    tapRow(game, "Rift Raid");
    game.screenshot("quest-special-coop");
    tapStage(game, 2101);
    game.waitFor("Every room is taken.");
    game.tap("okBtn");
    game.wait(1);
    tapRow(game, "Rift Raid");
    tapStage(game, 2101);
    game.waitUntil("the room", [] { return isScreenRunning(Screen::QuestMultiRoom); });
}

TEST(QuestMapsJourney, HostingWithAnIncompleteSquadLeadsToTheSquads)
{
    Journey game;
    game.signUp();
    // Index 1 is the second squad, which a new account has not filled. The edit comes before the
    // game starts, so that the game loads the account with this squad in use.
    game.server().edit(game.account().uid, [](const server::Context& ctx) { server::useSquad(ctx, 1); });
    startAtEvents(game);
    tapRow(game, "Rift Raid");
    game.tap(Util::LS("HOST MISSION"));
    game.wait(1);
    EXPECT_TRUE(game.sees(Util::LS("INVALID SQUAD")));
    EXPECT_NE(runningScreen()->getBacking(), nullptr);
    game.screenshot("quest-invalid-squad");
    game.tap(Util::LS("SQUADS"));
    arriveAt(game, Screen::Squad);
}

TEST(QuestMapsJourney, AMissionReturnsToWhereItWasChosen)
{
    using enum Screen;
    // One row is what a mission leaves in the store and the screens expected over the root, bottom
    // first. Mode and tutorial have defaults, so only the last three rows name them.
    const struct {
        const char* what;
        const char* view;
        int lastMap;
        int grinding;
        std::vector<Screen> stack;
        const char* mode = "quest_current_mode_solo";
        bool tutorial = false;
    } cases[] = {
        {"an unfinished planet", "planet", kCindral, 0, {Home, Quest, QuestStageSelect}},
        {"a planet just finished", "planet", kVerdane, 0, {Home, Quest}},
        {"a planet played again", "planet", kVerdane, kVerdane, {Home, Quest, QuestStageSelect}},
        {"an event", "planet", kRift, 0, {Home, Quest, QuestEventSelect}},
        {"a planet in the list", "list", kVerdane, kVerdane, {Home, QuestListSelect}},
        {"an event in the list", "list", kRift, 0, {Home, QuestListSelect, QuestEventSelect}},
        {"a host", "planet", kRift, 0, {Home, Quest, QuestEventSelect}, "quest_current_mode_multi_host"},
        {"a guest", "planet", kRift, 0, {Home}, "quest_current_mode_multi_non_host"},
        {"the tutorial", "planet", kCindral, 0, {Home, Quest, Quest}, "quest_current_mode_solo", true},
    };
    Journey game;
    game.signUp({.clearedStages = kAllOfVerdane});
    game.startAt();
    // All cases share one game, so each return must also clear away the stack of the case before.
    // With Verdane cleared, a last map of 1 and no grinding planet ends at the planets, while a
    // grinding planet of 1 goes on to its stages.
    for (const auto& test : cases) {
        // Every key is written each time, or a value from the previous case would decide this one.
        // The resume flag is set to true so that the check below can see it being cleared.
        KeyValueStore::instance().setAll({{QuestManager::QUEST_VIEW_PREFERENCE, test.view},
                                          {QuestManager::QUEST_CURRENT_ACTIVE_PLANET, test.lastMap},
                                          {QuestManager::QUEST_CURRENT_GRINDING_PLANET, test.grinding},
                                          {QuestManager::QUEST_CURRENT_MODE, test.mode},
                                          {QuestManager::QUEST_FLAG_GO_TO_MAP_ON_RETURN, test.tutorial},
                                          {QuestManager::QUEST_START_FROM_RESUME, true}});
        QuestUtil::returnFromQuest();
        game.wait(0.5f);
        EXPECT_EQ(screensOverTheRoot(), test.stack) << test.what;
        EXPECT_FALSE(KeyValueStore::instance().getBool(QuestManager::QUEST_START_FROM_RESUME)) << test.what;
    }
}
