/*
 * Plays the goals screen: claiming a reward, switching and filtering the lists, following a goal's
 * button to another screen, and choosing a row's panel. The first two tests mark goals as reached
 * on the server before the client starts, then come in through the home screen. The third replaces
 * the goal data and rebuilds the screen for one goal at a time. The last asks for the panel
 * picture directly, without opening the screen.
 */
#include "data/goal/GoalManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Json.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "menus/social/goals/Goal.h"
#include "server/rules/Goals.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"

#include <gtest/gtest.h>

using namespace eng;
using quest::arriveAt;

namespace {

// The id and the caption below name the same goal, so the two must be changed together.
constexpr int kTwoDaysGoal = 71;
constexpr const char* kTwoDays = "Fly on 2 days";

// The goals are marked before startAt, so that the client already finds them reached when it
// loads. Ends on the goals screen, with the home screen beneath it.
void startWithGoals(Journey& game, const std::vector<int>& reached)
{
    game.signUp();
    game.server().edit(game.uid(), [&](const auto& ctx) {
        for (int goal : reached)
            server::markGoalReached(ctx, goal);
    });
    game.startAt();
    game.tap("goalsButton");
    arriveAt(game, Screen::Goal);
}

/// The sub-header's buttons share their captions with the rows'.
void tapInBar(Journey& game, float x)
{
    // Here x is a share of the bar's width, from 0 at the left to 1 at the right, and the tap
    // lands at half its height. Tapping by place avoids hitting a row's button with the same
    // caption.
    const Node* bar = game.first<Goal>()->getSubHeader();
    game.tap(bar->convertToWorldSpace(bar->getContentSize().at(x, 0.5f)));
    game.wait(0.8f);
}

constexpr float kFilter = 0.5f;
constexpr float kSwitch = 0.85f;

} // namespace

TEST(GoalsJourney, AClaimedGoalPaysAndMovesToTheOtherList)
{
    Journey game;
    startWithGoals(game, {kTwoDaysGoal});
    const int prism = userManager().getUserData().walletPoint;
    game.screenshot("goals-open");

    // The player is shown the game's own INVALID DATA, not the server's words, and the goal must
    // remain claimable for the second tap.
    game.server().refuseNext("goal/user_goal", "Not now.");
    game.tap(Util::LS("CLAIM!"));
    title::answer(game, Util::LS("INVALID DATA"));
    game.tap(Util::LS("CLAIM!"));
    game.wait(0.5f);
    game.screenshot("goals-reward");
    // The gain of 3 is checked twice, on the screen here and in the server's record below, so that
    // the two cannot drift apart unnoticed.
    EXPECT_TRUE(game.sees(std::to_string(prism + 3)));
    title::answer(game, Util::LS("CLAIM SUCCESSFUL"), Util::LS("CONTINUE"));
    EXPECT_FALSE(game.sees(kTwoDays));
    EXPECT_EQ(game.serverUser()["wallet_point"].asInt(), prism + 3);

    // The switch swaps the open goals for the claimed ones and back. It stays on the same screen,
    // which is why the stack is still two deep at the end.
    tapInBar(game, kSwitch);
    game.screenshot("goals-claimed");
    EXPECT_TRUE(game.sees(kTwoDays));
    EXPECT_EQ(game.first<Goal>()->getRows().size(), 1u);
    tapInBar(game, kSwitch);
    EXPECT_FALSE(game.sees(kTwoDays));
    EXPECT_EQ(director().getStackDepth(), 2);
}

TEST(GoalsJourney, TheFilterGoesRoundAndOnlySparklesInViewRun)
{
    Journey game;
    startWithGoals(game, {1, 11, 21, 31, 36, 41, 51, 61, 66});
    // Asks for the screen anew at each call, so that no pointer is kept across a filter tap.
    const auto rowCount = [&] { return game.first<Goal>()->getRows().size(); };
    const std::size_t all = rowCount();
    game.screenshot("goals-reached");
    const auto sparkles = game.all<ParticleSystem>();
    // One particle system for each of the nine reached goals, including rows out of view. Those
    // exist but do not emit.
    ASSERT_EQ(sparkles.size(), 9u);
    EXPECT_TRUE(sparkles.front()->isEmitting());
    EXPECT_FALSE(sparkles.back()->isEmitting());
    // Drags upwards by 100 at a time until the last goal shows. The pointers taken above are used
    // again afterwards, so scrolling must not rebuild the rows.
    while (!game.sees("goal66"))
        game.drag({30, 100}, {30, 200}, 1);
    game.screenshot("goals-scrolled");
    EXPECT_FALSE(sparkles.front()->isEmitting());
    EXPECT_TRUE(sparkles.back()->isEmitting());

    // Three taps make a full round, the third returning to the unfiltered list.
    for (const std::size_t expected : {std::size_t{6}, std::size_t{4}, all}) {
        tapInBar(game, kFilter);
        EXPECT_EQ(rowCount(), expected);
    }
}

TEST(GoalsJourney, AnOpenGoalLeadsToWhereItIsAchieved)
{
    // The target is put between the brackets of a JSON array, so an empty one means no targets.
    // The screens are listed from the top of the stack downwards.
    struct Way {
        int trigger;
        const char* target;
        const char* button;
        std::vector<Screen> screens;
    };
    // A target can change the route: trigger 101 with stage 101 puts the stage selection on top of
    // the quest screen, while without a target only the quest screen opens.
    const Way ways[] = {
        {101, "101", "SINGLE", {Screen::QuestStageSelect, Screen::Quest}},
        {101, "", "SINGLE", {Screen::Quest}},
        {102, "5", "SINGLE", {Screen::QuestEventSelect, Screen::Quest}},
        {103, "1", "CO-OP", {Screen::Quest}},
        {104, "1100", "CO-OP", {Screen::QuestStageSelect, Screen::Quest}},
        {104, "", "CO-OP", {Screen::Quest}},
        {201, "1", "WARP", {Screen::Gacha}},
        {202, "1", "ENHANCE", {Screen::Enhancement}},
        {302, "1", "FRIENDS", {Screen::Friend}},
    };
    Journey game;
    game.startAt();
    for (const Way& way : ways) {
        // Trigger 102 with target 5, for instance, gives "trigger_id": 102, "target": [5].
        const std::string goal = R"({"goal": [{"id": 1, "name": "Only", "game_reward_id": 101, "trigger_id": )" +
                                 std::to_string(way.trigger) + R"(, "target": [)" + way.target + "]}]}";
        SCOPED_TRACE(goal);
        goalManager().loadMaster(parseJson(goal).value());
        // Starts from a fresh stack, so that screens from the previous case cannot be met while
        // popping.
        resetSceneStack(Goal::createScene(false, Goal::GoalFilter::All));
        arriveAt(game, Screen::Goal);
        // The footer, which is in front, may have the same word.
        game.tap(game.findAll(Util::LS(way.button)).front());
        // Pops the screens one by one, and must then be back at the goals.
        for (Screen screen : way.screens) {
            arriveAt(game, screen);
            director().popScene();
        }
        arriveAt(game, Screen::Goal);
    }
}

TEST(GoalsJourney, AStageGoalWearsTheColoursOfItsMissions)
{
    Journey game;
    game.startAt();
    // A lone mission and a pair from the same range give different pictures: 2001 alone is purple
    // and green, 2001 with 2002 plain purple. An empty target gets the same frame as the pair 101
    // and 102.
    const std::pair<std::vector<int>, const char*> panels[] = {
        {{101}, "button_panel.png"},
        {{101, 102}, "window_frame.png"},
        {{}, "window_frame.png"},
        {{1100}, "button_panel_blue.png"},
        {{2001}, "button_panel_purple_green.png"},
        {{2001, 2002}, "button_panel_purple.png"},
        {{2101}, "button_panel_red_grey.png"},
        {{2101, 2102}, "button_panel_red.png"},
        {{3101}, "button_panel_green_yellow.png"},
        {{3101, 3102}, "button_panel_green.png"},
    };
    GoalData goal;
    goal.triggerId = static_cast<int>(GoalTrigger::SoloStage);
    for (const auto& [target, picture] : panels) {
        goal.target = target;
        EXPECT_EQ(Goal::getPanelImg(goal), picture);
    }
}
