/*
 * Plays missions through the quest manager against a test server: fetch the allies, post an
 * attempt, get the battle, post the completion. The tests check that the attempt takes the energy,
 * that completion pays the rewards, and that client and server agree on progress, events and
 * refusals. Other accounts, such as a host or an ally, exist only on the server and act through
 * direct calls to it. The last test covers co-op rooms through the lobby manager.
 */
#include "data/coop/LobbyManager.h"
#include "data/goal/GoalManager.h"
#include "data/quest/QuestManager.h"
#include "data/shop/ShopManager.h"
#include "server/rules/Allies.h"
#include "server/rules/StageProgress.h"
#include "tests/requests/RequestTest.h"

using server::Method;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

constexpr int kFirstStage = 101;
// Clearing this stage also brings up a limited-time sale, which the first test looks for.
constexpr int kOfferStage = 103;
constexpr int kCoopStage = 1100;
constexpr int kMondayMap = 31;

class QuestRequests : public RequestTest {
protected:
    Status attempt(int stageId, QuestMode mode = QuestMode::Solo)
    {
        return ask(questManager(), &QuestManager::postQuestAttempt, stageId, mode);
    }

    // By default a solo run with nothing picked up and an empty party, for tests that care only
    // about the clear itself.
    ManagerRequest::Data<QuestCompleteRewardData> complete(int stageId, QuestMode mode = QuestMode::Solo,
                                                           const std::map<int, int>& pickedUp = {},
                                                           const std::vector<int>& party = {})
    {
        return ask(questManager(), &QuestManager::postQuestComplete, stageId, mode, pickedUp, 1, party);
    }
};

TEST_F(QuestRequests, AMissionFromItsAlliesToItsRewards)
{
    start({.clearedStages = {101, 102}, .summonPoints = 0});
    QuestManager& quests = questManager();
    const QuestStageData stage = quests.getQuestStageById(kOfferStage);
    // Copied before the attempt, which changes the profile, so the energy can be compared
    // afterwards.
    const UserData before = profile();

    const auto allies = ask(quests, &QuestManager::getQuestAllies, kOfferStage);
    ASSERT_THAT(allies, Succeeded());
    const QuestAllyData ally = allies.value.at(0);
    EXPECT_TRUE(ally.unit.owner.isNewDailyAlly && ally.unit.hp > 0);
    // The second question gets the same ally without another request, so the client keeps the list
    // it was given.
    EXPECT_EQ(ask(quests, &QuestManager::getQuestAllies, kOfferStage).value.at(0).unit, ally.unit);
    EXPECT_EQ(game.server().requestCount("quest/ally"), 1);

    ASSERT_THAT(attempt(kOfferStage), Succeeded());
    // The cost is due at the attempt, before any battle is fetched or won.
    EXPECT_EQ(profile().stamina, before.stamina - stage.cost);
    const auto battle = quests.getQuestBattleByStageId(kOfferStage, {});
    ASSERT_THAT(battle, Succeeded());
    EXPECT_EQ(battle.value.stage, stage);
    // Fetching the battle again must give the same one, not a newly made battle.
    EXPECT_EQ(ask(quests, &QuestManager::getQuestBattleByStageId, kOfferStage, std::vector<int>{}).value, battle.value);

    std::vector<int> party = game.account().squadIds;
    // The ally goes last, after the player's own squad, and the loot units come back in that
    // order. That is why back() below must be the ally.
    party.push_back(ally.unit.userUnitId);
    const auto rewards = complete(kOfferStage, QuestMode::Solo, {}, party);
    ASSERT_THAT(rewards, Succeeded());
    EXPECT_FALSE(rewards.value.completeRewards.empty() || rewards.value.initialCompleteRewards.empty());
    ASSERT_EQ(rewards.value.lootUnits.size(), party.size());
    EXPECT_EQ(rewards.value.lootUnits.back().name, ally.name);
    // FieldsAre compares the members in their declared order, here the ally's uid and then the
    // points.
    EXPECT_THAT(rewards.value.allyRewards, ElementsAre(testing::FieldsAre(ally.uid, ally.gachaPoint)));

    EXPECT_TRUE(quests.isStageCleared(kOfferStage));
    EXPECT_FALSE(quests.isNewDailyAlly(ally.uid));
    // getOldUserData() holds the profile from before the completion, so the difference must be
    // exactly the stage's XP.
    EXPECT_EQ(profile().exp, userManager().getOldUserData().exp + stage.gainXP);
    EXPECT_EQ(profile().credit, game.serverUser()["credit"].asInt());
    EXPECT_EQ(shopManager().getActiveLimitedTimeSaleItem().size(), 1u);
    // Completing the mission discards the kept ally list, so this question reaches the server and
    // the count goes to 2.
    ask(quests, &QuestManager::getQuestAllies, kOfferStage);
    EXPECT_EQ(game.server().requestCount("quest/ally"), 2);
}

TEST_F(QuestRequests, ARepeatedCompletionListsTheSameLootAndPaysNothing)
{
    constexpr int kBossStage = 105;
    start({.clearedStages = {101, 102, 103, 104}});
    ASSERT_THAT(attempt(kBossStage), Succeeded());
    // Adds up what the enemies of the last battle can drop, as if the player had picked up all of
    // it. Drops of the same item are merged into one quantity.
    std::map<int, int> loot;
    const QuestBattleData battle = questManager().getQuestBattleByStageId(kBossStage, {}).value;
    for (const EnemyData& enemy : battle.battles.back().enemies)
        for (const EnemyRewardData& reward : enemy.minigameRewards)
            loot[reward.gameItemId] += reward.quantity;
    // Without any loot the loop below would check nothing and still pass.
    ASSERT_FALSE(loot.empty());

    const QuestCompleteRewardData first = complete(kBossStage, QuestMode::Solo, loot).value;
    for (const auto& [gameItemId, quantity] : loot)
        EXPECT_THAT(first.allRewards, testing::Contains(testing::FieldsAre(gameItemId, quantity, testing::_)));
    EXPECT_FALSE(first.speedClearRewards.empty());
    EXPECT_EQ(questManager().getActiveMaps(QuestMode::Solo).size(), 2u);
    EXPECT_EQ(goalManager().getUserGoalByGoalId(2).goalId, 2);

    const int credits = profile().credit;
    // Posted again without a new attempt: the rewards are listed as before, so a repeated request
    // gets a full answer, but the credits do not move.
    EXPECT_EQ(complete(kBossStage, QuestMode::Solo, loot).value.allRewards.size(), first.allRewards.size());
    EXPECT_EQ(profile().credit, credits);
}

TEST_F(QuestRequests, ProgressAndTodaysAlliesCanBeFetchedAgain)
{
    start();
    QuestManager& quests = questManager();
    const int allyUid = game.server().createAccount().uid;
    // The clear is written straight to the server, so the client cannot know of it until it syncs.
    editAccount([](const server::Context& ctx) { recordClear(ctx, kFirstStage, server::PlayMode::Solo); });
    EXPECT_THAT(quests.syncUserQuest(), Succeeded());
    EXPECT_TRUE(quests.isStageCleared(kFirstStage));

    editAccount([=](const server::Context& ctx) {
        recordClear(ctx, kFirstStage, server::PlayMode::Coop);
        rewardAlly(ctx, allyUid);
    });
    EXPECT_THAT(ask(quests, &QuestManager::asyncUserQuest), Succeeded());
    // After one solo and one co-op clear, the map holds 2 for stage 101.
    EXPECT_THAT(quests.getClearMap(1), ElementsAre(testing::Pair(kFirstStage, 2)));
    EXPECT_THAT(ask(quests, &QuestManager::syncUserQuestAlly), Succeeded());
    EXPECT_FALSE(quests.isNewDailyAlly(allyUid));
    // A new day makes the ally count as new again, which the client sees after fetching the list
    // once more.
    game.skipTime(kDay);
    EXPECT_THAT(ask(quests, &QuestManager::syncUserQuestAlly), Succeeded());
    EXPECT_TRUE(quests.isNewDailyAlly(allyUid));
}

TEST_F(QuestRequests, ABoughtEventIsOnAtOnceAndEndsForBothSidesTogether)
{
    start({.prism = 5});
    QuestManager& quests = questManager();
    const int stageId = quests.getQuestMapById(kMondayMap).stages.at(0).stageId;
    // An event id above 0 means the client has an active event for this map.
    const auto isOn = [&] { return quests.getActiveQuestEvent(kMondayMap).eventId > 0; };
    ASSERT_FALSE(isOn());
    EXPECT_THAT(ask(quests, &QuestManager::postQuestUnlockEvent, EventType::MorphMining), Succeeded());
    EXPECT_EQ(profile().walletPoint, 5 - quests.getQuestUnlockPrice());
    EXPECT_TRUE(isOn());

    // With 2 seconds left the server still accepts an attempt and the client still shows the
    // event. Once they have passed, both must change together, or the player would see a mission
    // that the server refuses.
    game.skipTime(quests.getQuestUnlockedPeriod() - 2);
    EXPECT_THAT(attempt(stageId), Succeeded());
    EXPECT_TRUE(isOn());
    game.skipTime(2);
    EXPECT_FALSE(isOn());
    EXPECT_THAT(attempt(stageId), RefusedWith("This mission is not on today."));
}

TEST_F(QuestRequests, TheVaultCanBeClearedOnlyOnce)
{
    constexpr int kLastPlanet = 5;
    constexpr int kVault = 506;
    server::AccountSetup setup;
    for (int planet = 1; planet <= kLastPlanet; ++planet)
        for (int stage = 1; stage <= 5; ++stage)
            setup.clearedStages.push_back(100 * planet + stage);
    start(setup);
    // Asks for the list anew on each call and returns a copy of its last stage, so nothing refers
    // to the temporary list.
    const auto lastOffered = [] { return questManager().getActiveStages(kLastPlanet, QuestMode::Solo).back(); };
    ASSERT_EQ(lastOffered().stageId, kVault);
    EXPECT_EQ(lastOffered().stageAvailable, StageAvailable::Once);

    ASSERT_THAT(attempt(kVault), Succeeded());
    EXPECT_THAT(complete(kVault).value.completeRewards, testing::Contains(Field(&QuestRewardData::isNew, true)));
    EXPECT_NE(lastOffered().stageId, kVault);
    // The client no longer lists the stage, and the server refuses it on its own account as well.
    EXPECT_THAT(attempt(kVault), RefusedWith("This mission can be cleared only once."));
}

TEST_F(QuestRequests, AGuestIsPaidForTheHostsBattleWithoutSpendingEnergy)
{
    // With no energy at all, the guest can take part only if joining costs nothing.
    start({.energy = 0});
    const int host = game.server().createAccount({.clearedStages = {101, 102, 103, 104, 105}}).uid;
    const std::string stage = std::to_string(kCoopStage);
    game.server().call(host, Method::Post, "quest/stage_attempt", {{"stage_id", stage}, {"quest_mode", "multiplay"}});
    // The host opens the battle after its own attempt and names the guest in uids. The guest then
    // joins by the host's uid and never fetches a battle itself.
    game.server().call(host, Method::Get, "quest/stage_battle",
                       {{"stage_id", stage}, {"uids", std::to_string(game.uid())}});

    QuestManager& quests = questManager();
    ASSERT_THAT(ask(quests, &QuestManager::postQuestAttemptWithoutStamina, kCoopStage, host), Succeeded());
    // Joining still counts as one attempt in the guest's co-op progress.
    EXPECT_THAT(quests.getUserQuestByMapId(quests.getQuestStageById(kCoopStage).mapId, QuestMode::Multi),
                ElementsAre(Field(&UserQuestData::attemptCount, 1)));
    EXPECT_THAT(ask(quests, &QuestManager::postQuestStageHost, game.uid(), QuestMode::Multi), Succeeded());
    EXPECT_THAT(complete(kCoopStage, QuestMode::Multi).value.allRewards, testing::Not(IsEmpty()));
    EXPECT_TRUE(quests.isStageCleared(kCoopStage));
}

TEST_F(QuestRequests, RoomsAreOpenedFoundClosedAndJoined)
{
    start();
    LobbyManager& lobby = *LobbyManager::getInstance();
    const RoomData own = ask(lobby, &LobbyManager::postLobby, kFirstStage, RoomType::Private).value;
    EXPECT_EQ(std::pair(own.hostUid, own.stageId), std::pair(game.uid(), kFirstStage));
    EXPECT_EQ(ask(lobby, &LobbyManager::getLobby, own.password).value.roomId, own.roomId);
    EXPECT_THAT(ask(lobby, &LobbyManager::postCloseLobby, own.roomId), Succeeded());
    // The password found the room a moment ago, but closing the room makes it invalid.
    EXPECT_EQ(ask(lobby, &LobbyManager::postJoinPrivate, own.password).status.action,
              LobbyManager::JOIN_STATUS_INVALID_PASSWORD);
    EXPECT_EQ(ask(lobby, &LobbyManager::postJoinPublic).status.action, LobbyManager::JOIN_STATUS_NO_OPEN_ROOM);

    // A second account opens a room, so there is one that the player does not host. Both the
    // public join and the password must lead to it.
    const int host = game.server().createAccount().uid;
    const server::Json room = game.server().call(host, Method::Post, "multiplayer/lobby",
                                                 {{"stage_id", std::to_string(kFirstStage)}, {"game_type", "2"}});
    EXPECT_EQ(ask(lobby, &LobbyManager::postJoinPublic).value.hostUid, host);
    EXPECT_EQ(ask(lobby, &LobbyManager::postJoinPrivate, room["password"].asString()).value.roomId,
              room["room"].asString());
}

} // namespace
