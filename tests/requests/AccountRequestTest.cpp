/*
 * Sends account, tutorial and tracking requests to a test server and compares the client's profile
 * with what the server holds. ask() runs one manager method and hands back its status.
 * editAccount() works on the server's account behind the client's back, so the client learns of a
 * change only through a later answer. Every test begins with start(), whose setup fixes the
 * account's first state, and skipTime() moves the clock for the energy and login rules.
 */
#include "data/coop/RoomData.h"
#include "data/goal/GoalManager.h"
#include "data/quest/QuestManager.h"
#include "data/tracking/TrackingManager.h"
#include "data/tutorial/TutorialManager.h"
#include "server/rules/Wallet.h"
#include "tests/requests/RequestTest.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

using AccountRequests = RequestTest;

constexpr int kWaterLeader = 114;
// Goal the user must hold once the second login day has been counted.
constexpr int kSecondLoginGoal = 71;

TEST_F(AccountRequests, ANewIdentityIsSentToRegisterAndThenOwnsAFreshAccount)
{
    start();
    const int oldUid = profile().uid;
    userManager().createUUID();
    // The server does not know the new identity yet, so logging in leads to the choice of a leader
    // and not into the game.
    EXPECT_EQ(ask(userManager(), &UserManager::logIn).status.action, UserManager::TUTORIAL_STATUS_LEADER_SELECT);

    // A copy, because the profile is replaced further down while the identity is still needed to
    // find the account.
    const UserData identity = profile();
    const auto create = [&](const char* name) {
        return ask(userManager(), &UserManager::createAccount, identity.uuid, identity.uupw, name, kWaterLeader);
    };
    // The first name has 12 characters and is refused. The second has 8, though 9 bytes in UTF-8,
    // and passes with the same identity, so a refusal does not use the identity up.
    EXPECT_EQ(create("Far too long").status.action, "invalid_name");
    EXPECT_EQ(create("Zoë & Co").status.action, UserManager::TUTORIAL_STATUS_COMPLETED_USER_CREATION);
    ASSERT_THAT(ask(userManager(), &UserManager::logIn), Succeeded());
    // The callback does nothing, so the changed uid is the sign that the new player's data has
    // arrived.
    dataManager().getUserMaster([](const Status&) {}, nullptr);
    game.waitUntil("the player data", [&] { return profile().uid != oldUid; });

    EXPECT_EQ(profile().uid, game.server().uidOf(identity.uuid));
    EXPECT_EQ(profile().name, "Zoë & Co");
    EXPECT_EQ(unitManager().getMissionSquadUserUnit(0).unitId, kWaterLeader);
    EXPECT_TRUE(tutorialManager().isNextStep(ForcedTutorialId::Battle));
}

TEST_F(AccountRequests, TheProfileFollowsTheServerAlsoAcrossAnExpiredSession)
{
    start({.energy = 3});
    const auto setCredits = [this](int credits) {
        editAccount([=](const server::Context& ctx) { setBalance(ctx, server::Currency::Credits, credits); });
    };
    setCredits(7);
    EXPECT_THAT(userManager().syncUser(), Succeeded());
    EXPECT_EQ(profile().credit, 7);

    // Two full intervals raise the energy from 3 to 5, and the 30 seconds left over must not count
    // as a third.
    game.skipTime(2 * UserManager::kSecondsPerStamina + 30);
    userManager().recoverStamina();
    const UserData counted = profile();
    setCredits(8);
    // The next request still succeeds and brings the 8 credits, so the expired session is renewed
    // without the caller noticing.
    game.server().expireSessions();
    EXPECT_THAT(ask(userManager(), &UserManager::syncUser), Succeeded());
    EXPECT_EQ(profile().credit, 8);
    EXPECT_EQ(profile().stamina, 5);
    // The client counted its energy alone before the sync. Equal values and times show that both
    // sides apply the same rule.
    EXPECT_EQ(std::pair(profile().stamina, profile().staminaUpdated),
              std::pair(counted.stamina, counted.staminaUpdated));

    // The answer to another request must not undo the credits that were just synced.
    EXPECT_THAT(ask(userManager(), &UserManager::postSquadOrderInUse, 3), Succeeded());
    EXPECT_EQ(std::pair(profile().squadInUse, profile().credit), std::pair(3, 8));
}

TEST_F(AccountRequests, EachLoginDayPaysOnceWhatTheProfileAnnounces)
{
    // Starting from zero makes the balances equal to the rewards paid, with no sums needed.
    start({.loggedInToday = false, .credits = 0, .summonPoints = 0});
    ASSERT_THAT(userManager().getConsecutiveLoginReward(0), ElementsAre(Pair("credit", 1000)));
    userManager().checkDailyLogin(nullptr);
    EXPECT_EQ(profile().credit, 1000);
    EXPECT_FALSE(userManager().isNewLoginDate());

    game.skipTime(kDay);
    userManager().checkDailyLogin(nullptr);
    // The second check on the same day must add nothing, or the points would exceed the single
    // announced reward compared below.
    userManager().checkDailyLogin(nullptr);
    EXPECT_THAT(userManager().getConsecutiveLoginReward(1), ElementsAre(Pair("gacha_point", profile().gachaPoint)));
    EXPECT_EQ(profile().consecutiveLoginCounter, 2);
    EXPECT_EQ(goalManager().getUserGoalByGoalId(kSecondLoginGoal).goalId, kSecondLoginGoal);

    // Two days ahead means one login day was missed: the consecutive count falls back to 1, while
    // the cumulative one goes from 2 to 3.
    game.skipTime(2 * kDay);
    userManager().checkDailyLogin(nullptr);
    EXPECT_EQ(std::pair(profile().consecutiveLoginCounter, profile().cumulativeLoginCounter), std::pair(1, 3));
}

TEST_F(AccountRequests, RatingLaterKeepsThePromptAndRatingEndsIt)
{
    constexpr int kPromptLevel = 8;
    start();
    // The flag means "later": true stores rateLater as 1 and the prompt still triggers, while
    // false ends it.
    EXPECT_THAT(ask(userManager(), &UserManager::postUserRate, true), Succeeded());
    EXPECT_EQ(userManager().getUserRate().rateLater, 1);
    EXPECT_TRUE(userManager().isRateUsTriggered(kPromptLevel));
    EXPECT_THAT(ask(userManager(), &UserManager::postUserRate, false), Succeeded());
    EXPECT_FALSE(userManager().isRateUsTriggered(kPromptLevel));
}

TEST_F(AccountRequests, TheTutorialMovesOnlyAsFarAsTheServerAgrees)
{
    start({.tutorialStep = server::TutorialStep::SquadEdit, .lessonsSeen = false});
    TutorialManager& tutorial = tutorialManager();
    // Jumping to the end is refused, and the client's own step must stay where it was.
    EXPECT_THAT(ask(tutorial, &TutorialManager::postForcedTutorialStepCompletion, ForcedTutorialId::Complete),
                RefusedWith("That part of the tutorial has not been played yet."));
    EXPECT_TRUE(tutorial.isNextStep(ForcedTutorialId::Mission));

    // The first mission's answer brings the last step, upon which the profile reports the end by itself.
    ASSERT_THAT(ask(questManager(), &QuestManager::postQuestAttempt, 101, QuestMode::Solo), Succeeded());
    // That report runs without a call from the test, so there is no status to check and the state
    // is polled.
    game.waitUntil("the end of the tutorial", [&] { return tutorial.isForcedTutorialComplete(); });
    EXPECT_THAT(ask(tutorial, &TutorialManager::postTriggeredTutorialStepCompletion, TriggeredTutorialId::Lancers),
                Succeeded());

    // Syncing again shows that the server stored both completions; PickUps stays open because
    // lessons are recorded one by one.
    ASSERT_THAT(userManager().syncUser(), Succeeded());
    EXPECT_TRUE(tutorial.isForcedTutorialComplete());
    EXPECT_TRUE(tutorial.isTriggeredTutorialCompleted(TriggeredTutorialId::Lancers));
    EXPECT_FALSE(tutorial.isTriggeredTutorialCompleted(TriggeredTutorialId::PickUps));
}

TEST_F(AccountRequests, AQuestSummaryIsStored)
{
    start();
    EXPECT_THAT(ask(trackingManager(), &TrackingManager::trackQuestStage, 101, QuestMode::Multi, RoomType::Private, -1,
                    "quit", 9, 1, std::vector{4, 5}),
                Succeeded());
    // Used here only to read the database: the enum is stored as a word and the unit ids as one
    // comma-separated text.
    editAccount([](const server::Context& ctx) {
        EXPECT_EQ(ctx.db.row("SELECT room_type, outcome, total_turns, user_unit_ids FROM battle_outcomes").dump(),
                  R"({"room_type":"private","outcome":"quit","total_turns":9,"user_unit_ids":"4,5"})");
    });
}

} // namespace
