// The whole of a new player's road, from an empty profile to the end of the first mission.
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"
#include "quest/launch/QuestSquadCarousel.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/Newcomer.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"
#include "units/leader/Starters.h"

#include <gtest/gtest.h>

#include <random>

using Step = server::TutorialStep;

namespace {

constexpr eng::Size kShortScreen{640, 960};

// Pairs a tutorial step with the request whose answer moves the server on to it. The path also
// serves as the request to hold back and as the label of a failure.
struct Milestone {
    Step step;
    /// The request that completes it.
    const char* path;
};

// Listed in the order of the road. The interrupted journeys go through them on one installation,
// each starting where the last one stopped, so a row out of place would wait for a request that
// has already been made.
constexpr Milestone kMilestones[] = {
    {Step::FirstBattle, "quest/stage_complete"},
    {Step::Enhancement, "unit/enhance"},
    {Step::Morph, "unit/morph"},
    {Step::Summon, "shop/summon"},
    {Step::SquadEdit, "deck/unit"},
    {Step::FirstMission, "quest/stage_attempt"},
};

// Asks the server and not the client, so the result holds even when an answer was lost or the game
// has just been started.
Step stepOnServer(Journey& game)
{
    return Step{game.serverUser()["tutorial_step"].asInt()};
}

// Compares with >=, so a step that was passed between two looks at the server still ends the play.
void playTo(Journey& game, Newcomer& player, Step step)
{
    player.playUntil("step " + std::to_string(static_cast<int>(step)), [&] { return stepOnServer(game) >= step; });
}

/// What the tutorial leaves a player with, however often it was interrupted.
void expectGraduate(Journey& game, Element leader)
{
    EXPECT_EQ(stepOnServer(game), Step::Complete);
    EXPECT_TRUE(tutorialManager().isForcedTutorialComplete());
    const std::vector<UserUnit> units = unitManager().getUserUnits();
    // The client and the server must agree on the number of units, which would show one lost or
    // granted twice by an interruption.
    EXPECT_EQ(units.size(), game.server().playerData(game.uid())["unit"]["user_unit"].size());

    const Squad squad = unitManager().getSquadByOrder(0);
    // Goes from the first place in the squad to the player's unit, from there to its kind, and so
    // to the element and rarity checked below.
    const UnitInfo first =
        unitManager().getUnitInfoByUnitId(unitManager().getUserUnitById(squad.userUnitIds[0]).unitId);
    EXPECT_EQ(first.element, leader);
    // A rarity above the starter's shows that the leader was really morphed, and the element that
    // it is still the chosen one.
    EXPECT_GT(first.rarity, unitManager().getUnitInfoByUnitId(starterOf(leader).unitId).rarity);
    // Relies on later units getting higher ids: the unit in the second place came after the one in
    // the third.
    EXPECT_GT(squad.userUnitIds[1], squad.userUnitIds[2]) << "the summoned unit has joined";
}

/// Now and then a tap, most often on the footer, or the back key.
void fidget(Journey& game, std::mt19937& whims)
{
    // Draws a number from 0.00 to 0.99 in steps of a hundredth. Each call moves the generator on,
    // so adding or dropping a draw changes everything that follows in a seeded run.
    const auto share = [&] { return static_cast<float>(whims() % 100) / 100; };
    const float whim = share();
    // Out of a hundred looks about forty tap and five press the back key; the others do nothing.
    // Half of the taps, those with a whim below 0.2, land near the bottom at height 0.04, the rest
    // at a random height.
    if (whim < 0.4f) {
        // Drawn before the call, because C++ leaves the order of evaluating arguments open. Two
        // draws inside one call could swap x and y between compilers.
        const float x = share();
        game.press(eng::visibleSize().at(x, whim < 0.2f ? 0.04f : share()));
        game.release();
    } else if (whim < 0.45f) {
        game.pressBack();
    }
}

// Enrols, lets the newcomer play until the server says Complete, and then checks both the result
// and the requests that led there. The options vary the screen and the language, while the
// expectations stay the same.
void walkTheRoad(Element leader, const JourneyOptions& options = {}, const std::string& shotPrefix = "")
{
    Journey game(options);
    title::enrol(game, "Nova", leader);
    game.waitUntil("the account", [] { return isScreenRunning(Screen::Start); });

    Newcomer player(game, shotPrefix);
    playTo(game, player, Step::Complete);
    // The server reaches the last step before the screens do, so play goes on until the stages are
    // back.
    player.playUntil("the stages", [] { return isScreenRunning(Screen::QuestStageSelect); });
    expectGraduate(game, leader);
    // Exactly one of each: a repeated request would mean that a lesson was done twice or sent
    // again.
    for (const char* path : {"unit/enhance", "unit/morph", "shop/summon", "deck/unit"})
        EXPECT_EQ(game.server().requestCount(path), 1) << path;

    // The player is now free to go anywhere, and is greeted at home like any other.
    game.tapUntil("footerHome", [] { return isScreenRunning(Screen::Home); });
    // The news lies in front and has to be closed before the daily rewards come up.
    title::closeNews(game);
    game.waitFor(Util::LS("DAILY REWARDS"));
    // No pointer may be left over from the tutorial.
    EXPECT_FALSE(game.sees("tapNode"));
}

/// A screen of the road where the guidance lays its blocker, and the step that the server holds meanwhile.
struct GuidedStep {
    Step step;
    Screen screen;
};

// The step is the last one completed, not the lesson in progress. Enhancement, for instance, is
// guided at FirstBattle, before the unit is enhanced, and again at Enhancement, on the way back.
// With both moments the 22 rows make 44 tests.
constexpr GuidedStep kGuidedSteps[] = {
    {Step::FirstBattle, Screen::Quest},
    {Step::FirstBattle, Screen::Units},
    {Step::FirstBattle, Screen::Enhancement},
    {Step::Enhancement, Screen::EnhancementResult},
    {Step::Enhancement, Screen::Enhancement},
    {Step::Enhancement, Screen::Units},
    {Step::Enhancement, Screen::MorphSelectTarget},
    {Step::Enhancement, Screen::MorphDetail},
    {Step::Morph, Screen::UnitDetail},
    {Step::Morph, Screen::MorphSelectTarget},
    {Step::Morph, Screen::Gacha},
    {Step::Morph, Screen::GachaConfirm},
    {Step::Summon, Screen::Units},
    {Step::Summon, Screen::Squad},
    {Step::Summon, Screen::SquadUpdate},
    {Step::Summon, Screen::SquadSwapUnit},
    {Step::SquadEdit, Screen::Squad},
    {Step::SquadEdit, Screen::Home},
    {Step::SquadEdit, Screen::Quest},
    {Step::SquadEdit, Screen::QuestStageSelect},
    {Step::SquadEdit, Screen::QuestAllySelect},
    {Step::SquadEdit, Screen::QuestSquadSelect},
};

// googletest finds this by its name and the argument's namespace, and uses it to print the
// parameter in place of its raw bytes.
void PrintTo(const GuidedStep& guided, std::ostream* out)
{
    *out << Util::getScreenName(guided.screen) << " at step " << static_cast<int>(guided.step);
}

enum class Moment {
    /// The screen has asked for its blocker or pointer, which are still to come.
    Coming,
    /// The blocker is in place and its hole has come to rest.
    Shown,
};

// Looks without waiting, so it can be asked in every frame. Both the screen and the step must
// match, since several screens are guided at two different steps.
bool isAt(Journey& game, const GuidedStep& guided, Moment moment)
{
    BaseScene* screen = runningScreen();
    // There may be no running screen at all, which counts as not being there yet.
    if (!screen || screen->getScreenId() != guided.screen || stepOnServer(game) != guided.step)
        return false;
    // The two moments exclude each other: Coming needs guidance still pending and no blocker,
    // Shown needs a blocker and nothing pending.
    if (moment == Moment::Coming)
        return screen->isGuidancePending() && !game.sees("tapBlocker");
    // The child with the event block tag must be gone too; while it is there, the guidance has not
    // come to rest.
    return !screen->isGuidancePending() && game.sees("tapBlocker") && !screen->getChildByTag(BaseScene::kEventBlockTag);
}

/// A road on which the server cannot make sense of the first request that the game sends at a guided moment. It
/// looks in every frame, for the moment may come and go while the player is in the middle of a tap.
class BrokenRoad : public Journey {
public:
    BrokenRoad(GuidedStep guided, Moment moment) : guided_(guided), moment_(moment) {}

    bool isBroken() const { return broken_; }

protected:
    // Lets the frame finish first, then looks at the state it left behind. After the first hit it
    // does nothing more, so a journey breaks once and the way back can be played undisturbed.
    void frameStepped() override
    {
        Journey::frameStepped();
        if (broken_ || !isAt(*this, guided_, moment_))
            return;
        // Set before the request goes out, so that no later frame can arm a second failure.
        broken_ = true;
        // The failure is armed for this path and then used up at once by a request of the test's
        // own. That puts the break exactly at this moment instead of at the game's next request.
        server().failNext("data/server_time", 400);
        // Neither success nor error may reach the caller: the connection error on the screen is
        // expected to take over.
        NetworkRequest::getServerTime([](Success*, Error*) { ADD_FAILURE() << "a 400 answer calls nothing back"; });
    }

private:
    GuidedStep guided_;
    Moment moment_;
    bool broken_ = false;
};

class BrokenRoadJourney : public testing::TestWithParam<std::tuple<GuidedStep, Moment>> {};

// Builds names such as a screen followed by At, the step's number and the moment. The underscores
// go because googletest wants test names without them. The step and the moment keep the names
// unique, as a screen can be listed twice.
std::string nameOf(const testing::TestParamInfo<BrokenRoadJourney::ParamType>& info)
{
    const auto& [guided, moment] = info.param;
    std::string screen = Util::getScreenName(guided.screen);
    std::erase(screen, '_');
    return screen + "At" + std::to_string(static_cast<int>(guided.step)) +
           (moment == Moment::Coming ? "BeforeItsBlocker" : "UnderItsBlocker");
}

} // namespace

TEST_P(BrokenRoadJourney, ContinueLeadsBackToTheTitleAndOnFromTheStepThatWasCut)
{
    const auto& [guided, moment] = GetParam();
    BrokenRoad game(guided, moment);
    // Starts at the earliest step in the table, so every guided moment still lies ahead.
    game.signUp({.tutorialStep = Step::FirstBattle});
    game.launchPastTitle();
    Newcomer player(game);
    // The newcomer plays as usual while the road watches each frame, so the break may come in the
    // middle of one of its actions.
    player.playUntil("the guided screen", [&] { return game.isBroken(); });

    game.waitFor(Util::LS("CONNECTION ERROR"));
    // Long enough for guidance that was still on its way to appear. Without the wait, the two
    // checks below would pass before a late blocker or pointer had its chance.
    game.wait(1.5f);
    game.screenshot("broken-road-" + nameOf({GetParam(), 0}));
    EXPECT_FALSE(game.sees("tapBlocker"));
    EXPECT_FALSE(game.sees("tapNode"));
    game.tap(Util::LS("CONTINUE"));
    game.waitUntil("the title", [] { return isScreenRunning(Screen::Start); });
    // Being thrown back must not move the tutorial on the server in either direction.
    EXPECT_EQ(stepOnServer(game), guided.step);

    // Strictly greater here, unlike in playTo: the step is already equal, so >= would end the play
    // without a single move.
    player.playUntil("the next step", [&] { return stepOnServer(game) > guided.step; });
}

INSTANTIATE_TEST_SUITE_P(EveryGuidedStep, BrokenRoadJourney,
                         testing::Combine(testing::ValuesIn(kGuidedSteps),
                                          testing::Values(Moment::Coming, Moment::Shown)),
                         nameOf);

// The one run that passes a prefix for its screenshots.
TEST(NewPlayerJourney, FireLeadsFromAnEmptyProfileToTheEndOfTheFirstMission)
{
    walkTheRoad(Element::Fire, {}, "road");
}

TEST(NewPlayerJourney, WaterGetsThroughOnAShortScreen)
{
    // The short frame leaves less height for the guided screens, and the text is set to English.
    walkTheRoad(Element::Water, {.frame = kShortScreen, .language = "en"});
}

TEST(NewPlayerJourney, EarthGetsThroughInJapanese)
{
    walkTheRoad(Element::Earth, {.language = "ja"});
}

TEST(NewPlayerJourney, LightGetsThroughInJapaneseOnAShortScreen)
{
    walkTheRoad(Element::Light, {.frame = kShortScreen, .language = "ja"});
}

TEST(NewPlayerJourney, ShadowGetsThrough)
{
    walkTheRoad(Element::Shadow);
}

// Each step gets two runs on the same installation: one is stopped after two moves, before the
// step is done, the other as soon as it is. What each run leaves behind is what the next one
// starts from.
TEST(InterruptedRoadJourney, GoesOnAfterAKillInTheMiddleAndAtTheEndOfEveryStep)
{
    Installation installation;
    ASSERT_TRUE(installation.run([](Journey& game) { title::enrol(game, "Nova"); }));

    for (const Milestone& milestone : kMilestones) {
        SCOPED_TRACE(milestone.path);
        ASSERT_TRUE(installation.run([&](Journey& game) {
            game.launch();
            Newcomer player(game);
            // A move is a shot or a followed pointer, so two shots, two pointers or one of each
            // end the run.
            player.playUntil("a second move", [&] { return player.shotsTaken() + player.pointersFollowed() == 2; });
            // Confirms that the kill comes in the middle: the step must not have been completed by
            // those two moves.
            EXPECT_LT(stepOnServer(game), milestone.step);
        }));
        ASSERT_TRUE(installation.run([&](Journey& game) {
            game.launch();
            Newcomer player(game);
            playTo(game, player, milestone.step);
            // The last step is reached when the mission is launched. Playing on to a shot puts the
            // kill inside the battle, so that the final run has a mission to resume.
            if (milestone.step == Step::FirstMission)
                player.playUntil("a shot", [&] { return player.shotsTaken() > 0; });
        }));
    }

    installation.run([](Journey& game) {
        game.launch();
        title::tapToStart(game);
        // Resumes the battle that the last run of the loop left behind.
        title::answer(game, "RESUME MISSION?", "RESUME");
        Newcomer(game).playUntil("the stages", [] { return isScreenRunning(Screen::QuestStageSelect); });
        // Fire is expected although no leader was named when the player enrolled.
        expectGraduate(game, Element::Fire);
    });
}

TEST(InterruptedRoadJourney, GoesOnAfterAKillThatLosesTheAnswerOfEveryStep)
{
    Installation installation;
    // Starts the game with the answers for one path held back and stops once such an answer is
    // waiting. The server has then done its part, but the client never hears of it and has to find
    // out at the next start.
    const auto dieAwaiting = [&](const std::string& path, const std::function<void(Journey&)>& start) {
        return installation.run([&](Journey& game) {
            game.server().holdAnswers(path);
            start(game);
            Newcomer(game).playUntil(path, [&] { return game.server().heldAnswerCount() > 0; });
        });
    };
    // The registration is lost in the same way, so the next run enrols again with the same name
    // and leader and has to succeed.
    ASSERT_TRUE(dieAwaiting("access/register", [](Journey& game) { title::enrol(game, "Nova", Element::Water); }));
    ASSERT_TRUE(installation.run([](Journey& game) { title::enrol(game, "Nova", Element::Water); }));
    // The pointer to the member function fits the start parameter, which is called with the
    // journey it should launch.
    for (const Milestone& milestone : kMilestones)
        ASSERT_TRUE(dieAwaiting(milestone.path, &Journey::launch)) << milestone.path;

    // Nothing is played here. The player already counts as a graduate, so the server kept every
    // step whose answer was lost.
    installation.run([](Journey& game) {
        game.launchPastTitle();
        title::closeNews(game);
        expectGraduate(game, Element::Water);
    });
}

TEST(RestlessRoadJourney, StrayTapsAndBackKeysNeverLeadOffTheRoad)
{
    using enum Screen;
    Journey game;
    game.signUp({.tutorialStep = Step::FirstBattle});
    game.launchPastTitle();

    // A fixed seed makes the stray taps the same in each run, so a failure can be repeated.
    std::mt19937 whims(3);
    std::vector<Screen> route;
    // The condition does more than look: each time it is asked it fidgets, then notes the screen,
    // and so disturbs the newcomer between its own moves.
    Newcomer(game).playUntil("the first mission", [&] {
        fidget(game, whims);
        // A stray tap may skip the morph's movie before it is seen here.
        const Screen screen = runningScreen()->getScreenId();
        // Notes a screen only when it differs from the last one noted, so a long stay counts once
        // while a return after another screen counts again.
        if (screen != MorphResult && (route.empty() || route.back() != screen))
            route.push_back(screen);
        // Stops before the launch, so the battle is not part of the route.
        return screen == QuestSquadSelect;
    });
    // The whole road in order. A stray tap that opened another screen, or a back key that left
    // one, would add an entry and fail the comparison.
    EXPECT_EQ(route, (std::vector{Quest,
                                  Units,
                                  Enhancement,
                                  EnhancementResult,
                                  Enhancement,
                                  Units,
                                  MorphSelectTarget,
                                  MorphDetail,
                                  UnitDetail,
                                  MorphSelectTarget,
                                  Gacha,
                                  GachaConfirm,
                                  GachaAnimation,
                                  Units,
                                  Squad,
                                  SquadUpdate,
                                  SquadSwapUnit,
                                  Squad,
                                  Home,
                                  Quest,
                                  QuestStageSelect,
                                  QuestAllySelect,
                                  QuestSquadSelect}));
}

TEST(RestlessRoadJourney, ALongBreakKeepsALessonInFrontAndNewDataCanBeFetchedPastThePointer)
{
    Journey game;
    game.signUp({.tutorialStep = Step::Summon, .units = {{16}}});
    game.launchPastTitle();
    // The waits on both sides let the screen settle before it goes to the background and let it
    // catch up after its return. The time skipped is given in hours and passed on in seconds.
    const auto takeABreak = [&](double hours) {
        game.wait(1.5f);
        game.goToBackground();
        game.skipTime(hours * 3600);
        game.comeToForeground();
        game.wait(3);
    };

    takeABreak(1);
    // The footer is out of reach behind the lesson, so this tap must lead nowhere.
    game.tap("footerMenu");
    game.wait(1);
    ASSERT_TRUE(isScreenRunning(Screen::Units));

    // A week later the summons on offer are others.
    game.tap(Util::LS("OK"));
    // 7 * 24 is 168 hours.
    takeABreak(7 * 24);
    game.waitFor(Util::LS("Updates Available"));
    game.screenshot("road-new-data");
    Newcomer player(game);
    // The tutorial must still go on after the new data was offered, as far as the changed squad.
    playTo(game, player, Step::SquadEdit);
}

namespace {

constexpr GuidedStep kMissionSquads{Step::SquadEdit, Screen::QuestSquadSelect};

void reachTheMissionSquads(Journey& game)
{
    // Waits for the resting blocker and not just for the screen, so that a launch tapped next
    // meets the finished guidance.
    Newcomer(game).playUntil("the guided squads", [&] { return isAt(game, kMissionSquads, Moment::Shown); });
}

/// A player who has done all but the first mission, as far as its squads.
void startAtTheMissionSquads(Journey& game)
{
    game.signUp({.tutorialStep = Step::SquadEdit});
    game.launchPastTitle();
    reachTheMissionSquads(game);
}

/// A launch that never completed leaves the tutorial where it was: on the next start its squad still launches.
void expectTheMissionToLaunchNextTime(Installation& installation)
{
    installation.run([](Journey& game) {
        // Read before the game starts: the server must still have the first squad, counted from 0,
        // in use.
        EXPECT_EQ(game.serverUser()["deck_in_use"].asInt(), 0);
        game.launch();
        reachTheMissionSquads(game);
        // The screen counts squads from 1, so this is the same squad 0 as above.
        EXPECT_TRUE(game.sees("1/5"));
        game.screenshot("lost-launch-next-start");
        quest::launch(game);
        EXPECT_EQ(game.server().requestCount("quest/stage_attempt"), 1);
    });
}

} // namespace

// The player leaves during the flight, before the attempt is sent, and then taps the arrow to the
// next squad. That tap must not reach the server as a change of squad, or the next start would
// open on a squad the tutorial did not prepare.
TEST(LostLaunchJourney, ALongBreakInTheFlightAndATapOnTheNextSquadKeepTheTutorialsSquad)
{
    Installation installation;
    ASSERT_TRUE(installation.run([](Journey& game) {
        startAtTheMissionSquads(game);
        quest::tapLaunch(game);
        // Far enough for the flight to have begun, but too early for the attempt to be sent.
        game.wait(0.6f);
        game.goToBackground();
        game.skipTime(2 * 3600);
        game.comeToForeground();
        // Waits for the loading screen to come and then to go. Waiting only for its absence could
        // succeed before it had appeared.
        game.waitUntil("the loading screen", [] { return runningScreen()->getBacking() != nullptr; });
        game.waitUntil("the loading screen to go", [] { return runningScreen()->getBacking() == nullptr; });
        game.screenshot("lost-launch-back-in-the-flight");
        game.tap(game.first<QuestSquadCarousel>()->getRightArrow()->getWorldBoundingBox().centre());
        game.wait(0.5f);
        // Checks the premise: once the attempt is out, this would no longer be a lost launch.
        ASSERT_EQ(game.server().requestCount("quest/stage_attempt"), 0) << "the flight is over";
    }));
    expectTheMissionToLaunchNextTime(installation);
}

TEST(LostLaunchJourney, ARefusedAttemptAndARefusedSquadKeepTheTutorialsSquad)
{
    Installation installation;
    ASSERT_TRUE(installation.run([](Journey& game) {
        startAtTheMissionSquads(game);
        game.server().refuseNext("quest/stage_attempt", "The stage is closed.");
        quest::tapLaunch(game);
        game.waitFor(Util::LS("SERVER ERROR"));
        // Both are armed before the break. Coming back makes the screen report its squad, which is
        // refused, and the attempt is refused again when it is repeated.
        game.server().refuseNext("quest/stage_attempt", "The stage is still closed.");
        game.server().refuseNext("mydata/deck", "The squads cannot be changed now.");
        game.goToBackground();
        game.skipTime(60);
        game.comeToForeground();
        game.wait(1.5f);
        game.screenshot("lost-launch-back-from-a-refusal");
        game.tap(Util::LS("OK"));
        game.wait(1);
        const eng::Rect page = game.first<QuestSquadCarousel>()->getCurrentNode()->getWorldBoundingBox();
        // Drags half a page to the left, enough to turn to the next squad when the screen is free.
        game.drag(page.centre(), page.centre() - eng::Vec2(page.size.width / 2, 0));
        game.wait(1);
        game.screenshot("lost-launch-swiped");
    }));
    expectTheMissionToLaunchNextTime(installation);
}
