// From a won battle through its loot, rewards and popups, and back to the stages.
#include "data/quest/QuestManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "quest/launch/QuestSquadSelect.h"
#include "quest/result/PodUnit.h"
#include "quest/result/QuestLootBox.h"
#include "quest/result/QuestResult.h"
#include "server/rules/Squads.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/ResultSteps.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace eng;
using namespace quest;
using namespace results;

namespace {

// The stage after the one being won. It can be chosen only once the win has been recorded.
constexpr int kSecondStage = 102;

/// The second squad's units win every loot chance.
void signUpWithLuckySquad(Journey& game)
{
    const auto& account = game.signUp({.units = {{8, 5}, {19, 4}, {21, 3}}});
    game.server().edit(account.uid, [&](const server::Context& ctx) {
        // Fills every slot of squad index 1, so the account must own at least kSquadSize units.
        // The squad is not made the current one here; winFirstStage switches to it.
        for (int slot = 0; slot < server::kSquadSize; ++slot) {
            server::placeInSquad(ctx, 1, slot, account.unitIds[slot]);
            // A chance of 100 takes the luck out of the draw, so the number of wins has a known
            // lower bound.
            ctx.db.run("UPDATE units SET loot = 100 WHERE id = ?", {account.unitIds[slot]});
        }
    });
}

// Plays from the home screen to the result scene. Without the step to the next squad the battle
// would be fought by the first one, whose units have no fixed loot chance.
void winFirstStage(Journey& game)
{
    game.startAt();
    openPlanets(game);
    openStages(game);
    chooseStage(game);
    chooseAlly(game);
    nextSquad(game);
    launch(game);
    // On a lost battle this returns from the helper alone, and the test goes on without a result
    // scene.
    ASSERT_TRUE(BattleSteps(game).playToEnd());
    game.waitFor<QuestResult>();
}

/// Each winning loot box shows the quantity, and its prize where the reels were turning; the others nothing.
void expectWinsShown(Journey& game, bool reelsTurned)
{
    // The search covers the whole screen, so a match counts for a box only if it is the box's
    // child or grandchild.
    const auto shownIn = [&](const Node* box, const std::string& query) {
        return std::ranges::any_of(game.findAll(query), [box](const Node* node) {
            return node->getParent() == box || node->getParent()->getParent() == box;
        });
    };
    const auto boxes = game.all<QuestLootBox>();
    // A lower bound and not an exact number: the squad's units are sure to win, and a box beyond
    // theirs may win or lose.
    EXPECT_GE(std::ranges::count_if(boxes, &QuestLootBox::hasReward), server::kSquadSize);
    for (const QuestLootBox* box : boxes) {
        EXPECT_EQ(shownIn(box, "*.png"), reelsTurned && box->hasReward());
        EXPECT_EQ(shownIn(box, "x*"), box->hasReward());
    }
}

/// The rewards screen shows what the server has added to the account.
void expectRewardsShown(Journey& game, const server::Json& before)
{
    // The caller must take its snapshot before the battle. Amounts are then compared as
    // differences, so what the account started with does not matter.
    const server::Json now = game.server().playerData(game.uid());
    const int credits = now["user"]["user"]["credit"].asInt() - before["user"]["user"]["credit"].asInt();
    EXPECT_GT(credits, 0);
    EXPECT_TRUE(game.sees(Util::getStringWithComma(credits)));
    EXPECT_TRUE(game.sees("100"));
    EXPECT_TRUE(game.sees("*morph4_earth.png"));

    const auto pods = game.all<PodUnit>();
    // Each unit added to the account needs its own pod, and further down each pod its own icon, so
    // a pod left closed would show as a missing icon.
    EXPECT_EQ(pods.size(), now["unit"]["user_unit"].size() - before["unit"]["user_unit"].size());
    EXPECT_TRUE(std::ranges::all_of(pods, &PodUnit::isAnimationComplete));
    EXPECT_EQ(game.findAll("*icon-*").size(), pods.size());
    // One win is reported once, whether the player watched the rewards or skipped them.
    EXPECT_EQ(game.server().requestCount("quest/stage_complete"), 1);
}

void expectNextStageOpen(Journey& game)
{
    arriveAt(game, Screen::QuestStageSelect);
    game.screenshot("result-next-stage");
    chooseStage(game, kSecondStage);
}

// Compares the end of the name only, since the sounds are recorded as files that may have a folder
// in front.
long timesPlayed(Journey& game, const std::string& sound)
{
    return std::ranges::count_if(game.soundsPlayed(), [&](const std::string& file) { return file.ends_with(sound); });
}

} // namespace

// Watches every step at its own pace. The short waits pick moments within the animations for the
// screenshots, while the checks wait for a button or a text and do not depend on exact timing.
TEST(QuestResultJourney, AFirstWinPaysOutStepByStepAndOpensTheNextStage)
{
    Journey game;
    signUpWithLuckySquad(game);
    const server::Json before = game.server().playerData(game.uid());
    winFirstStage(game);

    game.wait(0.7f);
    // The sequence cannot be skipped while it is still closed.
    EXPECT_FALSE(offers(game, "SKIP"));
    game.screenshot("result-closed");
    game.wait(2);
    game.screenshot("result-first-clear");
    tapButton(game, "CONTINUE");
    game.wait(0.65f);
    game.screenshot("result-crate");
    game.wait(3.2f);
    game.screenshot("result-reels");
    game.waitUntil("the loot chances", [&] { return offers(game, "CONTINUE"); });
    game.wait(0.6f);
    game.screenshot("result-loot");
    expectWinsShown(game, true);
    tapButton(game, "CONTINUE");

    // Returns how many new units were presented; the first win brings at least one.
    EXPECT_GE(revealRewards(game, Pace::Watch), 1);
    expectRewardsShown(game, before);
    game.wait(0.5f);
    game.screenshot("result-rewards");
    tapButton(game, "CONTINUE");

    // The new level. The popup goes on counting after this appears, hence the longer wait before
    // the gain is checked.
    game.waitFor("2!");
    game.wait(0.6f);
    game.screenshot("result-level-up");
    game.wait(3);
    EXPECT_TRUE(game.sees("+1"));
    game.screenshot("result-level-reached");
    tapButton(game, "CONTINUE");

    game.wait(1);
    game.screenshot("result-allies");
    game.tap(Util::LS("ADD FRIEND"));
    game.wait(0.5f);
    game.screenshot("result-add-friend");
    tapButton(game, "SEND");
    game.waitFor(Util::LS("FRIEND REQUEST SENT"));
    game.wait(0.5f);
    game.screenshot("result-request-sent");
    EXPECT_EQ(game.server().requestCount("friend/send_invite"), 1);
    // The first tap closes the message about the sent request, the second leaves the allies.
    tapButton(game, "CONTINUE");
    tapButton(game, "CONTINUE");
    expectNextStageOpen(game);
}

// Goes through the same win as the journey above but cuts it short. The reels never turn, so the
// boxes show quantities without prizes, and no unit is presented, yet the account must gain its
// rewards all the same.
TEST(QuestResultJourney, SkippingGivesTheSameRewards)
{
    Journey game;
    signUpWithLuckySquad(game);
    const server::Json before = game.server().playerData(game.uid());
    winFirstStage(game);

    tapButton(game, "CONTINUE");
    // One tap may not be enough to end the sequence, so it is repeated until CONTINUE takes the
    // button's place.
    game.tapUntil(Util::LS("SKIP"), [&] { return offers(game, "CONTINUE"); });
    game.screenshot("result-skipped");
    expectWinsShown(game, false);
    passLoot(game);
    EXPECT_EQ(revealRewards(game), 0);

    // Nothing that was skipped starts later.
    const long counted = timesPlayed(game, "sfx_count_up_loop.mp3");
    game.wait(5);
    EXPECT_EQ(timesPlayed(game, "sfx_count_up_loop.mp3"), counted);
    expectRewardsShown(game, before);
    leaveRewards(game);
    expectNextStageOpen(game);
}

// Unlike the other journeys this account has not seen the lessons, and the launch goes straight
// into the tutorial battle.
TEST(QuestResultJourney, TheTutorialBattleExplainsTheLootChanceAndLeadsToTheUnitsTab)
{
    Journey game;
    game.signUp({.tutorialStep = server::TutorialStep::Registered, .lessonsSeen = false});
    game.launchPastTitle();
    ASSERT_TRUE(BattleSteps(game).playToEnd());
    game.waitFor("*tutorial_lootchance.png");
    game.wait(3);
    // The lesson has to hold everything up. After three seconds there is still nothing to skip and
    // the crate has not been opened.
    EXPECT_FALSE(offers(game, "SKIP"));
    EXPECT_EQ(timesPlayed(game, "sfx_crate_open.mp3"), 0);
    game.screenshot("tutorial-loot-chance");
    passLoot(game, Pace::Watch);
    revealRewards(game, Pace::Watch);
    game.screenshot("tutorial-rewards");

    // The lent unit's owner is not offered as a friend.
    tapButton(game, "CONTINUE");
    // With no friend to offer, a single CONTINUE must end the results.
    EXPECT_TRUE(isScreenRunning(Screen::Quest));
    EXPECT_TRUE(tutorialManager().isNextStep(ForcedTutorialId::Enhancement));
    EXPECT_TRUE(tutorialManager().isTriggeredTutorialCompleted(TriggeredTutorialId::LootChance));
    tapButton(game, "OK");
    game.waitFor("tapNode");
}

TEST(QuestResultJourney, TheDevelopersButtonLeadsStraightToTheResults)
{
    Journey game;
    game.signUp();
    game.startAt();
    openPlanets(game);
    openStages(game);
    chooseStage(game);
    chooseAlly(game);
    auto* screen = game.first<QuestSquadSelect>();
    // The test adds the button itself, to the squad screen that is already showing, and then gives
    // it half a second before the tap.
    screen->add(screen->createDebugQuestRewardButton(), Anchor::Middle, at(0.2f, 0.15f));
    game.wait(0.5f);
    game.tap("Debug: Reward");
    passAll(game);
    // No battle was played, so the open stage shows that the shortcut counts as a win.
    expectNextStageOpen(game);
}
