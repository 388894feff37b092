// From the home screen into a solo battle, and what can stop the player on the way.
#include "battle/Quest.h"
#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Json.h"
#include "engine/core/KeyValueStore.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/widgets/Widgets.h"
#include "quest/launch/QuestAllySelect.h"
#include "quest/launch/QuestLaunchAnimation.h"
#include "quest/launch/QuestSquadCarousel.h"
#include "quest/launch/QuestSquadSelect.h"
#include "quest/select/QuestMapSelect.h"
#include "quest/select/QuestStageSelect.h"
#include "server/rules/Squads.h"
#include "tests/support/game/QuestSteps.h"
#include "units/widgets/UnitSprite.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace eng;
using namespace quest;

namespace {

constexpr int kVerdane = 1;
// Used both to leave the player one energy short, 3 - 1 = 2, and to check what a launch takes.
constexpr int kFirstStageCost = 3;
constexpr const char* kAttempt = "quest/stage_attempt";

void startAtStages(Journey& game, const server::AccountSetup& setup = {})
{
    game.signUp(setup);
    game.startAt([] { return QuestStageSelect::createScene(kVerdane, QuestMode::Solo, RoomType::Public); });
}

// Goes through the real screens for stage and ally, so the squad screen opens with everything they
// hand on.
void startAtSquads(Journey& game, const server::AccountSetup& setup = {})
{
    startAtStages(game, setup);
    chooseStage(game);
    chooseAlly(game);
}

int serverEnergy(Journey& game)
{
    return game.serverUser()["stamina"].asInt();
}

// Finds the label by its text and climbs two levels to the button itself, whose place and opacity
// the tests read. It depends on how deep the label is nested.
Node* launchButton(Journey& game)
{
    return game.waitFor(Util::LS("LAUNCH MISSION"))->getParent()->getParent();
}

} // namespace

TEST(QuestLaunchJourney, FromHomeIntoBattleWithTheSecondSquad)
{
    Journey game;
    const auto& account = game.signUp({.units = {{8, 5}, {19, 4}, {21, 3}}, .clearedStages = {101, 102}, .energy = 10});
    // Fills the second squad, index 1, with the three extra units. This is done before the game
    // starts, so the client loads it with the rest of the account.
    game.server().edit(account.uid, [&](const server::Context& ctx) {
        for (int slot = 0; slot < server::kSquadSize; ++slot)
            server::placeInSquad(ctx, 1, slot, account.unitIds[slot]);
    });
    game.startAt();

    openPlanets(game);
    // Two of the planet's five stages are cleared, 101 and 102.
    EXPECT_TRUE(game.sees("2/5"));
    game.screenshot("quest-planet");
    openStages(game);
    // With 102 cleared the list goes up to 103, so 104 must stay hidden.
    EXPECT_FALSE(game.sees(questManager().getQuestStageById(104).name));
    game.screenshot("quest-stages");
    chooseStage(game, 103);
    game.wait(1);
    game.screenshot("quest-allies");
    chooseAlly(game);
    game.wait(2.2f);
    game.screenshot("quest-squad");
    // There is no squad before the first, and the slide has not brought that arrow back.
    EXPECT_EQ(game.findAll("button_arrow.png").size(), 1u);

    nextSquad(game);
    EXPECT_TRUE(game.sees("2/5"));
    // The screen shows the second squad as 2 of 5, while the server counts from 0 and stores 1.
    EXPECT_EQ(game.serverUser()["deck_in_use"].asInt(), 1);

    // A look at a unit, and the screen comes back whole.
    const Vec2 buttonPlace = launchButton(game)->getWorldPosition();
    game.hold(game.first<UnitSprite>());
    arriveAt(game, Screen::UnitDetail);
    game.pressBack();
    arriveAt(game, Screen::QuestSquadSelect);
    // The button slides in when the screen opens. The comparison makes sure that it comes back to
    // the same place and is not shifted by a second slide.
    EXPECT_LT(launchButton(game)->getWorldPosition().distance(buttonPlace), 0.1f);
    game.screenshot("quest-second-squad");

    tapLaunch(game);
    game.wait(1);
    game.screenshot("quest-launch-flight");
    game.wait(0.75f);
    game.screenshot("quest-launch-planet");
    game.waitFor<Quest>();

    // Stage 103 took 4 of the 10 energy.
    EXPECT_EQ(serverEnergy(game), 6);
    EXPECT_EQ(game.server().requestCount(kAttempt), 1);
    EXPECT_EQ(KeyValueStore::instance().getString("quest_current_mode"), "quest_current_mode_solo");
    // The fallback is true, so a missing entry would fail: the launch must have stored false.
    EXPECT_FALSE(KeyValueStore::instance().getBool("quest_flag_trigger_loot_chance_tutorial", true));
    // Unit 8 was put in the second squad's first slot, so its ball shows that this squad went into
    // battle.
    game.waitFor("*ball-8.png");
}

TEST(QuestLaunchJourney, TooLittleEnergyARefillAndALaunch)
{
    Journey game;
    startAtStages(game, {.prism = 7, .energy = kFirstStageCost - 1});

    tapStage(game, kFirstStage);
    game.waitFor("GET ENERGY");
    game.wait(0.5f);
    game.screenshot("quest-not-enough-energy");
    // The shortage is noticed before any allies are asked for.
    EXPECT_EQ(game.server().requestCount("quest/ally"), 0);
    EXPECT_EQ(QuestManager::getLastActiveMapId(), kVerdane);

    game.tap("GET ENERGY");
    // The refill costs 5 of the 7 prisms.
    game.waitUntil("the refill", [] { return userManager().getUserData().walletPoint == 2; });
    // The amount after the refill is read from the server, so the last check does not depend on
    // how much a refill gives.
    const int refilled = serverEnergy(game);
    game.wait(1);
    game.tap(Util::LS("CONTINUE"));

    chooseStage(game);
    chooseAlly(game);
    launch(game);
    EXPECT_EQ(serverEnergy(game), refilled - kFirstStageCost);
}

TEST(QuestLaunchJourney, AFullInventoryStopsTheChoiceOfAStage)
{
    Journey game;
    // A limit this low is already reached by the units that the account starts with.
    startAtStages(game, {.maxUnit = 4});
    tapStage(game, kFirstStage);
    game.wait(0.6f);
    EXPECT_TRUE(game.sees(Util::LS("INVENTORY FULL")));
    game.screenshot("quest-inventory-full");

    // A tap near the lower edge, outside the message, has to close it.
    game.tap(Vec2(160, 80));
    game.waitUntil("the backing to go", [] { return !runningScreen()->getBacking(); });
    EXPECT_FALSE(game.sees(Util::LS("INVENTORY FULL")));
    EXPECT_EQ(game.server().requestCount("quest/ally"), 0);
}

TEST(QuestLaunchJourney, EveryRefusedRequestAllowsASecondTry)
{
    Journey game;
    startAtStages(game, {.energy = 9});
    const auto dismiss = [&](const std::string& message) {
        game.waitFor(message);
        game.wait(1);
        game.screenshot("quest-server-error");
        game.tap("okBtn");
        game.wait(1);
    };

    game.server().refuseNext("quest/ally", "Nobody answers the call.");
    tapStage(game, kFirstStage);
    dismiss("Nobody answers the call.");
    chooseStage(game);
    chooseAlly(game);

    game.server().refuseNext(kAttempt, "The launch bay is closed.");
    tapLaunch(game);
    dismiss("The launch bay is closed.");
    // A refused attempt costs nothing, yet it is counted among the requests.
    EXPECT_EQ(serverEnergy(game), 9);
    EXPECT_EQ(game.server().requestCount(kAttempt), 1);

    // This attempt is paid for, and the header says so.
    game.server().refuseNext("quest/stage_battle", "The stage is lost in fog.");
    tapLaunch(game);
    dismiss("The stage is lost in fog.");
    EXPECT_TRUE(game.sees("6"));
    game.screenshot("quest-squad-after-error");

    // The screen follows the player's data again.
    game.goToBackground();
    // One unit of energy comes back in this time, so the header goes from 6 to 7.
    game.skipTime(UserManager::kSecondsPerStamina);
    game.comeToForeground();
    game.wait(1);
    EXPECT_TRUE(game.sees("7"));

    launch(game);
    // The last launch is paid for again: 7 - 3 = 4.
    EXPECT_EQ(serverEnergy(game), 4);
}

TEST(QuestLaunchJourney, BattleDataWithoutWavesBringsTheScreenBack)
{
    Journey game;
    startAtSquads(game);
    auto* screen = game.first<QuestSquadSelect>();
    // Puts the screen into the state of a launch, with its elements faded out, before it is given
    // battle data with nothing in it.
    screen->fadeOutElements();
    screen->enterQuest(questManager().getQuestStageById(kFirstStage), {}, {});

    game.wait(1);
    EXPECT_TRUE(game.sees(Util::LS("server_error")));
    game.tap("okBtn");
    game.wait(1);
    // A full launch shows that the elements are back and the buttons work again.
    launch(game);
}

TEST(QuestLaunchJourney, AnIncompleteSquadCannotBeLaunched)
{
    Journey game;
    startAtSquads(game);
    EXPECT_EQ(launchButton(game)->getOpacity(), 255);

    // The report of the second squad is refused, yet the carousel stays there, and the third is
    // then reported normally.
    game.server().refuseNext("mydata/deck", "No such squad.");
    nextSquad(game);
    game.waitFor("No such squad.");
    game.tap("okBtn");
    game.wait(1);
    EXPECT_TRUE(game.sees("2/5"));
    nextSquad(game);

    // The screen opens on the squad in use, dimmed in spite of its fade.
    game.pressBack();
    arriveAt(game, Screen::QuestAllySelect);
    chooseAlly(game);
    EXPECT_TRUE(game.sees("3/5"));
    // The third squad has no units, so its button is dimmed from 255 to 144.
    EXPECT_EQ(launchButton(game)->getOpacity(), 144);
    game.screenshot("quest-empty-squad");

    tapLaunch(game);
    game.waitFor("Not enough units");
    // Leaves enough time for a launch flight, so the count below would catch an attempt sent late.
    game.wait(3);
    EXPECT_EQ(game.server().requestCount(kAttempt), 0);
}

TEST(QuestLaunchJourney, ALateRefusalOfTheSquadDoesNotBreakIntoTheLaunch)
{
    Journey game;
    startAtSquads(game);
    // The refusal is prepared and held back, so that it can arrive at a chosen time. Returning to
    // the foreground is what makes the screen report its squad.
    game.server().holdAnswers("mydata/deck");
    game.server().refuseNext("mydata/deck", "No such squad.");
    game.goToBackground();
    game.comeToForeground();
    game.waitUntil("the report of the squad", [&] { return game.server().heldAnswerCount() == 1; });

    tapLaunch(game);
    // Released only after the launch has been tapped. The message must then be dropped, since it
    // would cover a flight that can no longer be stopped.
    game.server().releaseAnswers();
    game.wait(1);
    EXPECT_FALSE(game.sees("No such squad."));
    game.waitFor<Quest>();
    EXPECT_EQ(game.server().requestCount(kAttempt), 1);
}

TEST(QuestLaunchJourney, TheSquadScreenChecksRoomAndThenEnergyAgain)
{
    Journey game;
    startAtSquads(game);
    const auto launchWith = [&](int maxUnit) {
        // Copies the server's player and changes the copy on the client only. The energy is too
        // low in both calls, so the message for a full inventory in the first one proves that room
        // is checked before energy.
        ValueMap user = parseJson(game.serverUser().dump())->asMap();
        user["max_unit"] = maxUnit;
        user["stamina"] = kFirstStageCost - 1;
        userManager().setUserData(user);
        tapLaunch(game);
        game.wait(1);
    };

    launchWith(1);
    EXPECT_TRUE(game.sees(Util::LS("INVENTORY FULL")));
    game.tap(Vec2(160, 20));
    game.wait(1);
    // With room for 50 units the first check passes, and the shortage of energy comes to light.
    launchWith(50);
    EXPECT_TRUE(game.sees("GET ENERGY"));
    EXPECT_EQ(game.server().requestCount(kAttempt), 0);
}

TEST(QuestLaunchJourney, TheDevelopersButtonReportsAWinUnplayed)
{
    Journey game;
    startAtSquads(game);
    auto* screen = game.first<QuestSquadSelect>();
    screen->add(screen->createDebugQuestRewardButton(), Anchor::Middle, at(0.2f, 0.15f));
    game.wait(0.5f);

    game.server().refuseNext("quest/stage_complete", "Too quick to be true.");
    game.tap("Debug: Reward");
    game.waitFor("Quest Complete");
    // The result screen opens in spite of the refusal and shows the server's words.
    EXPECT_TRUE(game.sees("Too quick to be true."));
    EXPECT_EQ(game.server().requestCount(kAttempt), 1);
}

TEST(QuestLaunchJourney, AlliesGoByPointsThenStatsThenAdvantageThenId)
{
    Journey game;
    game.startAt();
    const auto ally = [](const char* name, int uid, int points, int hp, Element element) {
        // Kept in a local variable so that the list outlives the iterator that the search returns.
        const auto catalogue = unitManager().getUnitInfos();
        UserUnit unit =
            unitManager().getDummyUserUnitByUnitId(std::ranges::find(catalogue, element, &UnitInfo::element)->id);
        unit.hp = hp;
        unit.attack = 100;
        // The speed grows with the id, so ally 5 is faster than ally 4 and yet comes after it:
        // speed does not count in the comparison.
        unit.speed = uid * 1000;
        return QuestAllyData{uid, name, 1, points, unit};
    };
    // Fire is strong against the first stage.
    game.show(QuestAllySelect::createScene(
        kFirstStage, {ally("ally 5", 12, 0, 500, Element::Water), ally("ally 3", 13, 0, 500, Element::Fire),
                      ally("ally 1", 15, 50, 100, Element::Water), ally("ally 4", 11, 0, 500, Element::Water),
                      ally("ally 2", 14, 0, 501, Element::Water)}));

    std::vector<std::string> order;
    for (const GameLabel* label : game.all<GameLabel>()) {
        if (label->getString().starts_with("ally "))
            order.push_back(label->getString());
    }
    // Ally 1 leads with 50 points in spite of 100 HP. Ally 2 follows with 501 HP against 500, then
    // ally 3 for its element, and the last two are equal up to their ids, 11 before 12.
    EXPECT_EQ(order, (std::vector<std::string>{"ally 1", "ally 2", "ally 3", "ally 4", "ally 5"}));
}

TEST(QuestLaunchJourney, TheTutorialLeadsThroughTheFirstMissionAndRetriesByItself)
{
    Journey game;
    game.signUp({.tutorialStep = server::TutorialStep::SquadEdit, .lessonsSeen = false});
    game.startAt([] { return QuestMapSelect::createScene(QuestMode::Solo, RoomType::Public); });
    // Expects a pointer on the screen and then taps the back button, which the guidance must keep
    // from working.
    const auto expectGuidance = [&](Screen screen, const std::string& shot) {
        game.wait(0.8f);
        EXPECT_TRUE(game.sees("tapNode")) << shot;
        game.screenshot(shot);
        game.tap("backButton");
        game.wait(0.5f);
        EXPECT_TRUE(isScreenRunning(screen)) << shot;
    };

    expectGuidance(Screen::Quest, "tutorial-planet");
    openStages(game);
    expectGuidance(Screen::QuestStageSelect, "tutorial-stages");
    chooseStage(game);
    expectGuidance(Screen::QuestAllySelect, "tutorial-allies");
    chooseAlly(game);
    expectGuidance(Screen::QuestSquadSelect, "tutorial-squad");

    game.server().refuseNext(kAttempt, "The launch bay is closed.");
    tapLaunch(game);
    // Closing the message is all the player does. The second attempt counted below is sent by the
    // tutorial itself.
    game.tap("okBtn");
    game.waitFor<Quest>();
    EXPECT_EQ(game.server().requestCount(kAttempt), 2);
    EXPECT_TRUE(KeyValueStore::instance().getBool("quest_flag_trigger_loot_chance_tutorial"));
}

TEST(QuestLaunchJourney, ALaunchTurnedBackInTheTutorialLeavesItsSquadAsItWas)
{
    Journey game;
    game.signUp({.tutorialStep = server::TutorialStep::SquadEdit});
    game.startAt([] { return QuestStageSelect::createScene(kVerdane, QuestMode::Solo, RoomType::Public); });
    chooseStage(game);
    chooseAlly(game);
    game.wait(0.8f);
    // Remembers the number of reports so far, as the checks at the end are about new ones only.
    const int posts = game.server().requestCount("mydata/deck");

    // The energy was spent elsewhere meanwhile: the guidance ends, and the screen is the player's.
    ValueMap user = parseJson(game.serverUser().dump())->asMap();
    user["stamina"] = kFirstStageCost - 1;
    // Only the client learns of the lower energy, which is enough for its own check to turn the
    // launch back.
    userManager().setUserData(user);
    tapLaunch(game);
    game.tap(Util::LS("CANCEL"));
    game.wait(1);
    const Rect page = game.first<QuestSquadCarousel>()->getCurrentNode()->getWorldBoundingBox();
    // A swipe and then the arrow: neither way of turning the squad may work or send a report,
    // although the guidance has ended.
    game.drag(page.centre(), page.centre() - Vec2(page.size.width / 2, 0));
    game.wait(1);
    game.tap(game.first<QuestSquadCarousel>()->getRightArrow()->getWorldBoundingBox().centre());
    game.wait(1);
    EXPECT_TRUE(game.sees("1/5"));
    EXPECT_EQ(game.server().requestCount("mydata/deck"), posts);
}

TEST(QuestLaunchJourney, OnlyASwipeThatBeginsOnTheSquadTurnsIt)
{
    Journey game;
    startAtSquads(game);
    const Rect page = game.first<QuestSquadCarousel>()->getCurrentNode()->getWorldBoundingBox();
    // Just below the squad, 20 under its lower edge. The swipe from here has the same length as
    // the one further down, so only the starting point makes the difference.
    const Vec2 belowIt{page.centre().x, page.minY() - 20};
    game.drag(belowIt, belowIt - Vec2(page.size.width / 2, 0));
    game.wait(1);
    EXPECT_TRUE(game.sees("1/5"));

    game.drag(page.centre(), page.centre() - Vec2(page.size.width / 2, 0));
    game.wait(1);
    EXPECT_TRUE(game.sees("2/5"));
}

TEST(QuestLaunchJourney, AfterTheFirstBattleThePlanetViewPointsAtTheUnitsTab)
{
    Journey game;
    game.signUp({.tutorialStep = server::TutorialStep::FirstBattle});
    game.startAt([] {
        // Set inside the route, right before the scene is built, because creating the scene uses
        // the flag up, as the check after the start shows.
        KeyValueStore::instance().setBool(QuestManager::QUEST_FLAG_GO_TO_MAP_ON_RETURN, true);
        return QuestMapSelect::createScene(QuestMode::Solo, RoomType::Public);
    });
    EXPECT_FALSE(KeyValueStore::instance().getBool(QuestManager::QUEST_FLAG_GO_TO_MAP_ON_RETURN));
    game.screenshot("tutorial-enhancement-dialog");

    game.tap(Util::LS("OK"));
    game.wait(1.5f);
    const Node* tab = game.first<Footer>()->getTab(Screen::Units);
    // The pointer must stand over the middle of the Units tab, to within one point.
    EXPECT_NEAR(game.waitFor("tapNode")->getPositionX(), tab->getWorldBoundingBox().midX(), 1);
    game.screenshot("tutorial-units-tab");
    game.tap(Util::LS("LAUNCH"));
    game.tapUntil("footerUnits", [] { return isScreenRunning(Screen::Units); });
}

TEST(QuestLaunchJourney, BothTransitionsCallBackOnce)
{
    Journey game;
    game.startAt();
    for (const QuestMode mode : {QuestMode::Solo, QuestMode::Multi}) {
        auto* transition = QuestLaunchAnimation::create(kFirstStage, mode);
        transition->setContentSize(visibleSize());
        transition->setupAnimation();
        game.show(transition);
        int calls = 0;
        // Nothing may call back before the animation is played, however long it stands ready.
        game.wait(4);
        transition->playAnimation([&calls] { ++calls; });
        game.wait(0.7f);
        game.screenshot(mode == QuestMode::Solo ? "quest-take-off" : "quest-take-off-coop");
        EXPECT_EQ(calls, 0);
        // Much longer than the animation needs, so that a second call would also be counted.
        game.wait(8);
        EXPECT_EQ(calls, 1);
    }
}
