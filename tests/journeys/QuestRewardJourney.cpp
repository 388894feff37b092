// The result screens and their popups, given rewards that one battle would not bring.
#include "data/quest/QuestManager.h"
#include "data/social/FriendManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/Navigation.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "quest/result/PodUnit.h"
#include "quest/result/QuestCrate.h"
#include "quest/result/QuestItem.h"
#include "quest/result/QuestLootBox.h"
#include "quest/result/QuestResult.h"
#include "quest/result/QuestReward.h"
#include "server/rules/Friends.h"
#include "server/world/World.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/ResultSteps.h"
#include "units/widgets/UnitSprite.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace eng;
using namespace quest;
using namespace results;
using server::World;

namespace {

// An item id whose picture is morph1.png, which the test of the crate looks for.
constexpr int kPebble = 1;
// More kinds than the rewards screen has room for; only six items are left of them.
constexpr int kMaterialCount = 14;
constexpr const char* kInvite = "friend/send_invite";

// What a test wants the battle to have brought. Everything has a default, so a test names only the
// part it is about.
struct Win {
    std::vector<QuestRewardData> rewards{};
    /// The level before the mission; 0 is the present one.
    int oldLevel = 0;
    std::vector<int> allyUids{};
    std::vector<QuestAllyRewardData> points{};
};

// Opens the rewards screen without a battle. The lambda reads the managers and the server, so the
// account and the accounts of all allies must exist before it is run.
void startAtRewards(Journey& game, const Win& win)
{
    game.startAt([&] {
        KeyValueStore::instance().setString(QuestManager::QUEST_CURRENT_MODE,
                                            QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO);
        UserData before = userManager().getUserData();
        // The screen finds a level-up by comparing the user with this older copy. An old level of
        // 4 on an account at level 8 gives four levels gained; 0 keeps the present level and gives
        // none.
        before.level = win.oldLevel > 0 ? win.oldLevel : before.level;
        // The experience is set to match the older level, so that the two values of the copy
        // agree.
        before.exp = userManager().getUserLevelByLevel(before.level).exp;
        userManager().setOldUserData(before);

        std::vector<UserUnit> allies;
        for (const int uid : win.allyUids) {
            // The allies' units are all alike. Only the owner tells them apart, and its name is
            // taken from the server so that it matches the real account.
            allies.push_back(unitManager().getDummyUserUnitByUnitId(8));
            allies.back().owner = {.uid = uid, .name = game.server().user(uid)["name"].asString()};
        }
        return QuestReward::createScene(kFirstStage, win.rewards, allies, win.points);
    });
}

// Goes past the rewards to the first popup after them. Which one that is depends on the win: the
// level-up if there was one, otherwise the allies.
void startAtPopups(Journey& game, const Win& win)
{
    startAtRewards(game, win);
    revealRewards(game);
    tapButton(game, "CONTINUE");
    game.wait(0.5f);
}

} // namespace

TEST(QuestRewardJourney, AHugeHaulIsCutToWhatFitsAndNewUnitsArePresentedOneAtATime)
{
    Journey game;
    // The units come to 2 + 1 + 14 = 17, of which 15 pods are shown. The two credit entries must
    // be added up: 12000 + 345 appears as 12,345.
    Win win{{{World::gameItemIdOfUnit(8), 2, true},
             {World::gameItemIdOfUnit(19), 1, true},
             {World::gameItemIdOfUnit(92), 14},
             {World::creditsItemId, 12000},
             {World::creditsItemId, 345}}};
    for (int material = 1; material <= kMaterialCount; ++material)
        win.rewards.push_back({material, 3 * material});
    startAtRewards(game, win);

    // The second presentation waits for the first, however long that takes.
    arriveAt(game, Screen::UnitAcquireAnimation);
    // A second presentation would be pushed on top of the first, so an unchanged depth after ten
    // seconds shows that it is still waiting.
    const auto depth = director().getStackDepth();
    game.wait(10);
    EXPECT_EQ(director().getStackDepth(), depth);
    // Two presentations for the two entries marked true, although the first of these brings two
    // units. The presentation already on the screen is counted as well.
    EXPECT_EQ(revealRewards(game, Pace::Watch), 2);
    EXPECT_EQ(game.all<PodUnit>().size(), 15u);
    EXPECT_EQ(game.all<QuestItem>().size(), 6u);
    EXPECT_TRUE(game.sees("12,345"));
    game.screenshot("result-huge-haul");

    // A short tap and a long press must both lead to the unit's details, and the way back must
    // lead to the rewards each time.
    for (const bool hold : {false, true}) {
        hold ? game.hold(game.first<PodUnit>()) : game.tap(game.first<PodUnit>());
        arriveAt(game, Screen::UnitDetail);
        game.pressBack();
        arriveAt(game, Screen::QuestReward);
    }
}

TEST(QuestRewardJourney, ATapOnThePodsRevealsEverything)
{
    Journey game;
    startAtRewards(game, {{{World::gameItemIdOfUnit(8), 7}}});
    // The pods come in one after another, so the tap has to wait until all seven are there.
    game.waitUntil("the pods", [&] { return game.findAll("*pod_*").size() == 7; });
    game.wait(0.8f);
    game.screenshot("result-pods");
    // Tapping one pod, here the last, must open the other six too.
    game.tap(game.all<PodUnit>().back());
    EXPECT_TRUE(offers(game, "CONTINUE"));
    EXPECT_EQ(game.findAll("*icon-8.png").size(), 7u);
}

// The dummy scene has one winning and one losing box, so both outcomes can be checked side by side
// without any luck.
TEST(QuestRewardJourney, LootChancesWinAndLoseAndSurviveALookAtAUnit)
{
    Journey game;
    game.startAt([] { return QuestResult::createDummyScene(kFirstStage); });
    tapButton(game, "CONTINUE");

    // A tap on the window starts the reels while the crate is still opening.
    game.wait(0.2f);
    game.tap(game.first<QuestLootBox>());
    // This and the next wait are timed from the tap above; a change to the length of the reels'
    // animation moves what the two screenshots catch.
    game.wait(2.9f);
    game.screenshot("result-reels-stopped");
    game.wait(0.55f);
    game.screenshot("result-reels-merging");
    game.waitUntil("the loot chances", [&] { return offers(game, "CONTINUE"); });
    game.wait(1);

    game.hold(game.first<UnitSprite>());
    arriveAt(game, Screen::UnitDetail);
    game.pressBack();
    arriveAt(game, Screen::QuestResult);
    game.screenshot("result-after-detail");
    // Both units show the same loot chance, so the text is found twice and only the colour tells
    // the outcomes apart: green for the win, red for the loss.
    const auto stats = game.findAll(std::to_string(unitManager().getDummyUserUnitByUnitId(1).loot));
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0]->getColor(), Colors::Green);
    EXPECT_EQ(stats[1]->getColor(), Colors::Red);
    // One quantity for one win. The checks come after the visit to the details, so they also show
    // that the return has neither lost nor repeated anything.
    EXPECT_EQ(game.findAll("x*").size(), 1u);
    EXPECT_FALSE(game.sees("*shine_green.png"));
}

TEST(QuestRewardJourney, ASkipBeforeTheReelsTurnShowsOnlyTheQuantityWon)
{
    Journey game;
    game.startAt([] { return QuestResult::createDummyScene(kFirstStage); });
    tapButton(game, "CONTINUE");
    // Pressed at once, while the reels are still standing.
    tapButton(game, "SKIP");
    game.wait(1);
    game.screenshot("result-skipped-early");

    const auto boxes = game.all<QuestLootBox>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0]->hasReward());
    EXPECT_FALSE(boxes[1]->hasReward());
    for (const QuestLootBox* box : boxes) {
        // Prize pictures are looked for two levels below the box, whereas the quantity further
        // down is a direct child of it.
        const auto inBox = [box](const Node* node) { return node->getParent()->getParent() == box; };
        EXPECT_FALSE(std::ranges::any_of(game.findAll("*.png"), inBox));
    }
    const auto quantities = game.findAll("x1");
    ASSERT_EQ(quantities.size(), 1u);
    EXPECT_EQ(quantities[0]->getParent(), boxes[0]);
    EXPECT_TRUE(offers(game, "CONTINUE"));
}

// All lists are empty, so there is neither a reel nor a pod whose end could move the sequence on.
// The screens still have to offer their buttons and reach the way out.
TEST(QuestRewardJourney, AWinWithNothingToShowWaitsForTheSkipAndCountsOnlyTheExperience)
{
    Journey game;
    game.startAt([] {
        KeyValueStore::instance().setString(QuestManager::QUEST_CURRENT_MODE,
                                            QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO);
        return QuestResult::createScene(kFirstStage, {}, {}, {}, {}, {}, {}, {});
    });
    game.wait(2);
    // The trip to the background tests the grey shader, which the crates must still carry
    // afterwards.
    game.goToBackground();
    game.comeToForeground();
    game.wait(1);
    game.screenshot("result-nothing");

    // Both crates stand empty, still grey after the return.
    const auto chests = game.findAll("chest_blue.png");
    ASSERT_EQ(chests.size(), 2u);
    for (const Node* chest : chests)
        EXPECT_EQ(static_cast<const Sprite*>(chest)->getShader(), Util::grayProgram.get());

    // With no reels to wait for, the sequence ends where it is and the first tap finishes it.
    EXPECT_TRUE(offers(game, "SKIP"));
    tapButton(game, "SKIP");
    EXPECT_TRUE(offers(game, "CONTINUE"));
    // The skip only finishes the sequence; leaving the scene takes a tap of its own.
    EXPECT_TRUE(isScreenRunning(Screen::QuestResult));
    tapButton(game, "CONTINUE");
    arriveAt(game, Screen::QuestReward);

    game.waitUntil("the experience", [&] { return offers(game, "CONTINUE"); });
    // The experience comes from the stage's data and not from the loot, so it is shown even here.
    EXPECT_TRUE(game.sees(std::to_string(questManager().getQuestStageById(kFirstStage).gainXP)));
    EXPECT_FALSE(game.sees(Util::LS("MORPH MATERIALS")));
    EXPECT_TRUE(game.all<PodUnit>().empty());
    leaveRewards(game);
}

TEST(QuestRewardJourney, CratesAndPodsNeedNoCallback)
{
    Journey game;
    game.startAt();
    Node* screen = runningScreen();
    auto* pod = screen->add(PodUnit::create(8), Anchor::Middle, centred);
    // The two pod animations are started back to back with nothing to call at their end. The pod
    // must still come to rest as complete.
    pod->playShowPodAnimation({});
    pod->playAnimation({});
    screen->add(QuestCrate::create(kPebble), Anchor::Middle, centred)->playAnimation({});
    game.wait(2);
    EXPECT_TRUE(pod->isAnimationComplete());
    EXPECT_TRUE(game.sees("*morph1.png"));
}

// From level 4 to 8 the popup has to show the sum, +4, and not the last step alone.
TEST(QuestRewardJourney, SeveralLevelsAddUpAndTheRatingPromptFollows)
{
    Journey game;
    game.signUp({.level = 8});
    startAtPopups(game, {.oldLevel = 4});
    game.waitFor("8!");
    game.wait(4);
    EXPECT_TRUE(game.sees("+4"));
    EXPECT_TRUE(game.sees("+2"));
    game.screenshot("result-several-levels");
    tapButton(game, "CONTINUE");
    tapButton(game, "RATE LATER");
    // The total of ally points with no allies. The popup still appears, after the rating prompt.
    game.waitFor(" +0");
    game.wait(0.5f);
    game.screenshot("result-no-allies");
}

TEST(QuestRewardJourney, LeavingDuringTheLevelUpFanfareBringsTheMusicBack)
{
    Journey game;
    game.signUp({.level = 3});
    startAtRewards(game, {.oldLevel = 2});
    SoundManager* sound = SoundManager::getInstance();
    // A value that the game would hardly set by itself, so finding it again at the end proves that
    // it was restored and not merely reset.
    sound->setBgmVolume(0.7f);
    revealRewards(game);
    tapButton(game, "CONTINUE");

    // The closed popup goes on filling its meter behind the next one.
    tapButton(game, "CONTINUE");
    // The fanfare turns the music down. Waiting for a volume below 0.25 makes sure that the screen
    // is left in the middle of it, when the music is still quiet.
    game.waitUntil("the fanfare", [&] { return sound->getBgmVolume() < 0.25f; });
    game.tap(Util::LS("CONTINUE"));
    game.waitUntil(
        "the way out", [] { return !isScreenRunning(Screen::QuestReward); }, 1);
    EXPECT_FLOAT_EQ(sound->getBgmVolume(), 0.7f);
}

// One ally is a friend already and the other is not, so only the stranger may be offered as a
// friend.
TEST(QuestRewardJourney, AFriendRequestCanBeCancelledRefusedAndSentOnce)
{
    Journey game;
    const int friendUid = game.server().createAccount({.name = "Wren"}).uid;
    const int strangerUid = game.server().createAccount({.name = "Corvin"}).uid;
    game.server().edit(game.signUp().uid, [&](const server::Context& ctx) { server::makeFriends(ctx, friendUid); });
    // The points of the two allies make 10 + 5 = 15. The entry for uid 0 belongs to neither of
    // them and must be left out, or the total would be 114.
    startAtPopups(game, {.allyUids = {strangerUid, friendUid}, .points = {{friendUid, 10}, {strangerUid, 5}, {0, 99}}});
    EXPECT_TRUE(game.sees(" +15"));
    EXPECT_EQ(game.findAll(Util::LS("ADD FRIEND")).size(), 1u);
    game.screenshot("result-friend-and-ally");

    tapButton(game, "ADD FRIEND");
    tapButton(game, "CANCEL");
    EXPECT_EQ(game.server().requestCount(kInvite), 0);

    // Reads the stranger's own record on the server, so it counts the requests that arrived and
    // not what the screen claims.
    const auto requestsWaiting = [&] { return game.server().playerData(strangerUid)["friend"]["request"].size(); };
    const auto waitingBefore = requestsWaiting();
    // Only the next invitation is refused. It must leave no request behind, and the button must
    // work again after the popup is closed.
    game.server().refuseNext(kInvite, "Corvin is away.");
    tapButton(game, "ADD FRIEND");
    tapButton(game, "SEND");
    game.waitFor("Corvin is away.");
    tapButton(game, "CLOSE");

    tapButton(game, "ADD FRIEND");
    tapButton(game, "SEND");
    tapButton(game, "CONTINUE");
    game.wait(1);
    // Exactly one more, after one cancelled, one refused and one accepted attempt.
    EXPECT_EQ(requestsWaiting(), waitingBefore + 1);
    EXPECT_FALSE(offers(game, "ADD FRIEND"));
    leaveRewards(game);
}

TEST(QuestRewardJourney, AFullFriendsListSendsNoRequest)
{
    Journey game;
    const int uid = game.signUp().uid;
    // Counts down so that the limit is read from the server just once. Each round makes a new
    // account and befriends it, until the list is full.
    for (int i = game.serverUser()["max_friend"].asInt(); i > 0; --i) {
        const int other = game.server().createAccount().uid;
        game.server().edit(uid, [&](const server::Context& ctx) { server::makeFriends(ctx, other); });
    }
    // Comes after the loop so that the game loads the full list when it starts.
    startAtPopups(game, {.allyUids = {game.server().createAccount().uid}});
    tapButton(game, "ADD FRIEND");
    tapButton(game, "SEND");
    game.waitFor(Util::LS("FRIENDS LIST IS FULL"));
    game.wait(0.5f);
    game.screenshot("result-friends-full");
    tapButton(game, "CLOSE");
    game.wait(1);
    EXPECT_TRUE(offers(game, "ADD FRIEND"));
    // The game itself must notice the full list: no invitation reaches the server, and the ally
    // can still be asked later.
    EXPECT_EQ(game.server().requestCount(kInvite), 0);
}
