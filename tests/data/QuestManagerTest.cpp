/*
 * Checks how the quest manager reads its master, player, battle and completion data, and how its
 * requests change what it holds. The fixture also fills the obstacle, item and unit managers,
 * since battles and rewards are resolved through them. Request tests script a server answer, make
 * the call, settle where a callback is used, and then look at the answer or the tables it touched.
 * The last test feeds in damaged copies of the same documents.
 */
#include "data/quest/QuestManager.h"

#include "data/item/GameManager.h"
#include "data/obstacle/ObstacleManager.h"
#include "data/social/FriendManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "tests/data/DamagedCopies.h"
#include "tests/data/ManagerTest.h"

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

namespace {

// Stage 11 stands in both maps, stage 12 has no map_id, and some values are null or numbers held
// as strings, so that defaults and conversions are exercised too.
constexpr const char* kMaster = R"({
  "quest_map": [
    {"id": 2, "mode_int": 1, "name": "Cinder", "img": "p.png", "unlocked_by": [9, 4], "stages": [
      {"id": 11, "map_id": 2, "mode_int": null, "element_int": 3, "name": "Ridge", "img_bg": "bg", "img_border": "b",
       "img_drop": "d", "cost": 5, "gain_xp": 60, "speed_clear": 7, "available_int": 1,
       "rewards": [{"id": 1, "reward_trigger_int": 2, "game_reward_id": 30, "quantity": 4},
                   {"id": 2, "reward_trigger_int": 2}],
       "element_list": [{"element_int": 1}, {"element_int": 3}, {"element_int": 1}]},
      {"id": 12, "mode_int": 2, "element_int": 2}]},
    {"id": 5, "stages": [{"id": 11, "name": "Shadowed"}]}],
  "quest_event": {"unlocked_period": 1800, "unlock_price": 5, "events": [
    {"id": 1, "map_id": 5, "name": "Rift", "img": "e.png", "banner_img": "n.png", "day_of_week_int": 8,
     "status_int": 2, "type": 2, "display_order": 3, "published": "p", "expired": "x", "published_timestamp": "10",
     "expired_timestamp": 20},
    {"id": 2, "map_id": 6}]},
  "quest_event_unit": [{"event_map_id": 5, "event_unit_id": 1, "target_unit_id": 2, "multiplier": 150}]})";

// Stage 11 is cleared in both modes, 12 is not cleared, and 51 is not in the master data. The
// first unlock lies ten seconds before the tests' clock; the second, of the same type, has a zero
// time and must not displace it.
constexpr const char* kPlayer = R"({
  "user_quest": [{"map_id": 2, "mode_int": 1, "stage_id": 11, "complete_count": 3, "attempt_count": 4, "clear_count": 1},
                 {"map_id": 2, "mode_int": 2, "stage_id": 11, "clear_count": 2},
                 {"map_id": 2, "mode_int": 2, "stage_id": 12, "clear_count": 0},
                 {"map_id": 5, "mode_int": 1, "stage_id": 51, "clear_count": 1}],
  "user_quest_ally": [{"uid": 1, "ally_uid": 8, "quest_date": "d"}],
  "user_event_lock_status": [{"uid": 1, "type": 1, "updated": "u", "updated_timestamp": "1893844790"},
                             {"type": 1, "updated_timestamp": 0}]})";

// Battle obstacles find their kind here: category 1 is a shield and 2 a gyropad. Row 3 has no
// obstacle and row 4 an unknown category, so a battle that names them gets neither.
constexpr const char* kObstacles = R"({"obstacle": [
  {"id": 1, "category_int": 1, "category_id": 10, "obstacle": {"id": 10, "hp": 500}},
  {"id": 2, "category_int": 2, "category_id": 20, "obstacle": {"id": 20, "limit": 3}},
  {"id": 3, "category_int": 1, "category_id": 30, "obstacle": null},
  {"id": 4, "category_int": 9, "category_id": 10}]})";

constexpr const char* kBattle = R"({"id": 11, "battles": [{"id": 1, "stage_id": 11,
  "final_enemies": [{"enemy_id": 2, "unit_id": 3, "attack": 4, "hp": 5, "img_scale": 150, "formation_pos": 6,
    "pos_x": 0.25, "pos_y": "0.5", "boss_type_int": 2, "attacks": [{"skill_id": 7, "pos_x": 1, "pos_y": 2, "turn": 8}],
    "final_rewards": [{"id": 9, "game_item_id": 10, "quantity": 11}], "minigame_rewards": [{"id": 12}]}],
  "battle_obstacles": [
    {"obstacle_id": 1, "owner_int": 2, "owner_id": 6, "pos_x": 0.5, "pos_y": 0.75, "final_rewards": [{"id": 13}]},
    {"obstacle_id": 2}, {"obstacle_id": 3}, {"obstacle_id": 4}, {"obstacle_id": 404}]}]})";

// Items 200 and 201 are the same unit, 2, while 100 is unit 1, which the fixture puts in the
// player's collection, and 300 is not treated as a unit.
constexpr const char* kGameItems = R"({"game_item": [
  {"id": 100, "item_type": 1, "item_id": 1}, {"id": 200, "item_type": 1, "item_id": 2},
  {"id": 201, "item_type": 1, "item_id": 2}, {"id": 300, "item_type": 5, "item_id": 3}]})";

constexpr const char* kCompletion = R"({
  "reward_list": [{"game_item_id": 200, "quantity": 1, "reward_origin_int": 1},
                  {"game_item_id": 201, "quantity": 2, "reward_origin_int": 2},
                  {"game_item_id": 100, "quantity": 3, "reward_origin_int": 3},
                  {"game_item_id": 300, "quantity": 4, "reward_origin_int": 4}],
  "loot_user_units": [
    {"id": 9, "uid": 7, "user": {"name": "Ada", "level": 6}, "loot_reward": {"game_item_id": 200, "quantity": 1}},
    {"loot_reward": {"game_item_id": 100}}, {"loot_reward": {"game_item_id": 300}}, {"loot_reward": null}],
  "ally_reward_list": [{"uid": 8, "gacha_point": 10}],
  "user_quest": {"quest": [{"map_id": 2, "stage_id": 12, "clear_count": 1}], "event": []},
  "user_quest_ally": [{"ally_uid": 9}], "user": {"uid": 7, "level": 3},
  "user_unit": [{"id": 50}], "user_unit_collection": [{"uid": 7, "unit_id": 2}]})";

class QuestManagerTest : public ManagerTest {
protected:
    QuestManagerTest()
    {
        obstacleManager().loadMaster(json(kObstacles));
        gameManager().loadMaster(json(kGameItems));
        unitManager().setUserUnitCollections(json(R"([{"uid": 7, "unit_id": 1}])"));
        quests.loadMaster(json(kMaster));
        quests.loadUserMasterData(json(kPlayer));
    }

    QuestManager quests;
};

TEST_F(QuestManagerTest, LoadsTheWorldOnceHoweverOftenItComes)
{
    // The same document a second time must replace the first, not add to it: there are still two
    // maps and one event unit below.
    quests.loadMaster(json(kMaster));
    using enum Element;
    EXPECT_EQ(quests.getQuestMap().size(), 2u);
    EXPECT_THAT(quests.getQuestMapById(2), FieldsAre(2, QuestMode::Solo, "Cinder", "p.png", "", ElementsAre(4, 9), _));
    // The stage of map 2 wins over the one called Shadowed, which has the same id in map 5. Its
    // null mode becomes Solo, and its element list of 1, 3, 1 loses the repeat.
    EXPECT_THAT(quests.getQuestStageById(11), FieldsAre(11, 2, QuestMode::Solo, Earth, "Ridge", "bg", "b", "d", 5, 60,
                                                        7, StageAvailable::Always, _, ElementsAre(Fire, Earth)));
    // Both sources of elements are gathered: Fire comes only from the list of stage 11, and Water
    // only from stage 12's own element.
    EXPECT_THAT(quests.getElementByMapId(2), ElementsAre(Fire, Water, Earth));
    // There is one answer for each element of the stage, in the same order: Fire gives Water and
    // Earth gives Fire.
    EXPECT_THAT(quests.getAdvantageElementsByStageId(11), ElementsAre(Water, Fire));
    EXPECT_THAT(quests.getFirstRewardByStageId(11, RewardTrigger::InitialComplete), FieldsAre(1, _, 30, 4));
    EXPECT_EQ(quests.getFirstRewardByStageId(404, RewardTrigger::InitialComplete), QuestStageRewardData{});
    EXPECT_EQ(quests.getQuestStageById(404).stageId, -1);

    EXPECT_THAT(quests.getQuestEvent(5), FieldsAre(1, 5, "Rift", "e.png", "n.png", DayOfWeek::Sunday, 2,
                                                   EventType::MorphMining, 3, "p", "x", 10, 20));
    EXPECT_EQ(quests.getQuestEvent(6).type, EventType::None);
    // The lookup goes by map id. An event with id 2 exists, but it belongs to map 6, so nothing is
    // found.
    EXPECT_EQ(quests.getQuestEvent(2).eventId, -1);
    EXPECT_THAT(quests.getEventUnitsByMap(), ElementsAre(Pair(5, ElementsAre(FieldsAre(1, 2, 150)))));
    EXPECT_EQ(quests.getQuestUnlockPrice(), 5);
}

TEST_F(QuestManagerTest, Progress)
{
    // Zero asks for all maps. Clears add up over the modes, 1 and 2 making 3 for stage 11, and
    // stage 12 is left out because its count is 0.
    EXPECT_THAT(quests.getClearMap(0), ElementsAre(Pair(11, 3), Pair(51, 1)));
    EXPECT_THAT(quests.getClearMap(5), ElementsAre(Pair(51, 1)));
    EXPECT_THAT(quests.getUserQuestByMapId(2, QuestMode::Solo), ElementsAre(FieldsAre(2, _, 11, 3, 4, 1)));
    EXPECT_TRUE(quests.isStageCleared(11));
    EXPECT_FALSE(quests.isStageCleared(12));
    EXPECT_EQ(quests.getClearedStageCountByMapId(2), 1);
    EXPECT_EQ(quests.getClearedMapCount(), 1);
    // The row's ally_uid names the ally, not its uid, so 8 has been used and 1 has not.
    EXPECT_FALSE(quests.isNewDailyAlly(8));
    EXPECT_TRUE(quests.isNewDailyAlly(1));
    EXPECT_EQ(quests.getLapseTimeSinceLastUnlocked(EventType::XpExpedition), 10);
    EXPECT_EQ(quests.getLapseTimeSinceLastUnlocked(EventType::MorphMining), -1);
}

TEST_F(QuestManagerTest, ParsesABattleAndDropsUnknownObstacles)
{
    const QuestBattleData data = QuestManager::loadQuestBattle(json(kBattle));
    EXPECT_EQ(data.stage.stageId, 11);
    // img_scale is a percentage, 150 becoming 1.5, and pos_y is read from a string. Obstacles 3, 4
    // and 404 leave no trace, since none of them resolves to a shield or gyropad.
    const BattleData wave{
        .battleId = 1,
        .stageId = 11,
        .enemies = {{2, 3, 4, 5, 1.5f, 6, 0.25f, 0.5f, BossType::Boss, {{7, 1, 2, 8}}, {{9, 10, 11}}, {{12}}}},
        .shields = {{{.shieldId = 10, .hp = 500}, {1, ObstacleOwner::Enemy, 6, 0.5f, 0.75f, {{13}}}}},
        .gyropads = {{{.padId = 20, .limit = 3}, {.obstacleId = 2}}},
    };
    EXPECT_THAT(data.battles, ElementsAre(wave));
}

// A unit is new when it is not in the collection and no earlier reward has announced it: 200 is
// new, 201 is the same unit again, and 100 is already owned.
TEST_F(QuestManagerTest, RewardsAnnounceEachNewUnitOnce)
{
    const QuestCompleteRewardData rewards = QuestManager::getQuestCompleteRewards(json(kCompletion));
    EXPECT_THAT(rewards.completeRewards, ElementsAre(FieldsAre(200, 1, true)));
    EXPECT_THAT(rewards.initialCompleteRewards, ElementsAre(FieldsAre(201, 2, false)));
    EXPECT_THAT(rewards.speedClearRewards, ElementsAre(FieldsAre(100, 3, false)));
    EXPECT_THAT(rewards.allRewards, ElementsAre(_, _, _, FieldsAre(300, 4, false)));
    EXPECT_THAT(rewards.allyRewards, ElementsAre(FieldsAre(8, 10)));
    // Loot is judged separately from the rewards, so 200 is new here too. A missing quantity
    // counts as 0, and a null reward gives item id -1.
    EXPECT_THAT(rewards.lootUnits,
                ElementsAre(FieldsAre(7, "Ada", 6, 200, 1, true, testing::Field(&UserUnit::userUnitId, 9)),
                            FieldsAre(_, _, _, 100, 0, false, _), FieldsAre(_, _, _, 300, 0, false, _),
                            FieldsAre(_, _, _, -1, 0, false, _)));
}

// The new flag is worked out against the player's collection, and this answer also brings a
// collection that already holds unit 2. If the tables were replaced first, the flag on 200 would
// be false.
TEST_F(QuestManagerTest, ACompletionIsReadBeforeItReplacesThePlayersTables)
{
    userManager().setUserData(json(R"({"level": 2})"));
    server.answer("quest/stage_complete", json(kCompletion));
    QuestCompleteRewardData rewards;
    // The mini-game items are sent sorted by id, and the two lists must stay in step: item 3 goes
    // with 5 and item 7 with 2.
    quests.postQuestComplete(12, QuestMode::Multi, {{7, 2}, {3, 5}}, 4, {9, -1},
                             [&](const auto& answer) { rewards = answer.value; });
    settle();

    EXPECT_THAT(server.calls.front().params, testing::IsSupersetOf(RequestParams{{"stage_id", "12"},
                                                                                 {"quest_mode", "multiplay"},
                                                                                 {"mini_game_game_item_ids", "3,7"},
                                                                                 {"mini_game_quantities", "5,2"},
                                                                                 {"speed_clear", "4"},
                                                                                 {"user_unit_ids", "9,-1"}}));
    EXPECT_THAT(rewards.completeRewards, ElementsAre(FieldsAre(200, 1, true)));
    EXPECT_FALSE(unitManager().isNewCollection(2));
    EXPECT_EQ(unitManager().getUserUnitById(50).userUnitId, 50);
    // The tables are replaced, not merged: stage 11 has gone, and the empty event list takes away
    // the earlier unlock.
    EXPECT_THAT(quests.getClearMap(0), ElementsAre(Pair(12, 1)));
    EXPECT_FALSE(quests.isEventUnlocked(EventType::XpExpedition));
    EXPECT_FALSE(quests.isNewDailyAlly(9));
    EXPECT_EQ(userManager().getOldUserData().level, 2);
    EXPECT_EQ(userManager().getUserData().level, 3);
}

TEST_F(QuestManagerTest, AnAttemptForgetsTheStagesAlliesEvenWhenItFails)
{
    EXPECT_EQ(server.forgotten.size(), 3u) << "loading the master data forgets those of every stage";
    server.forgotten.clear();
    // No answer is scripted for this request, so it ends as NoAnswer. The player's progress stays,
    // yet the stage's allies are forgotten.
    quests.postQuestAttempt(11, QuestMode::Solo, noteCode());
    settle();
    EXPECT_TRUE(quests.isStageCleared(11));

    // The answer carries a user of level 3 as well as quest rows; here the rows are taken and the
    // user is not.
    server.answer("quest/stage_attempt_without_stamina", json(kCompletion));
    quests.postQuestAttemptWithoutStamina(12, 5, noteCode());
    settle();
    EXPECT_TRUE(quests.isStageCleared(12));
    EXPECT_EQ(userManager().getUserData().level, 0) << "a guest's profile is left alone";
    EXPECT_THAT(codes, ElementsAre(Status::NoAnswer, Status::Ok));
    EXPECT_THAT(server.forgotten, ElementsAre(FieldsAre("quest/ally", ElementsAre(Pair("stage_id", "11"))),
                                              FieldsAre("quest/ally", ElementsAre(Pair("stage_id", "12")))));
}

TEST_F(QuestManagerTest, AlliesKnowTheirOwnersAndAnEmptyListIsAFailureThatIsNotKept)
{
    // Settles before returning because the callback writes to the local result by reference, which
    // would dangle if it ran later. Clearing forgotten lets each call's own effect be counted.
    const auto fetch = [&](const char* answer) {
        ManagerRequest::Data<std::vector<QuestAllyData>> result;
        server.forgotten.clear();
        server.answer("quest/ally", json(answer));
        quests.getQuestAllies(11, [&](const auto& allies) { result = allies; });
        settle();
        return result;
    };
    friendManager().setFriendMap(json(R"({"friend": [{"uid": 8}]})"));
    const auto allies = fetch(R"([{"uid": 8, "name": "Bo", "level": 4, "gacha_point": 10, "user_unit": {"id": 3}},
                                  {"uid": 9}])")
                            .value;
    ASSERT_EQ(allies.size(), 2u);
    EXPECT_THAT(allies[0], FieldsAre(8, "Bo", 4, 10, testing::Field(&UserUnit::userUnitId, 3)));
    // The first flag marks a friend, the second an ally not yet used: 8 is in the friend list and
    // in the player's ally rows, 9 in neither. Ally 9 came without a unit, and its owner is filled
    // in all the same.
    EXPECT_THAT(allies[0].unit.owner, FieldsAre(8, "Bo", 4, true, false));
    EXPECT_THAT(allies[1].unit.owner, FieldsAre(9, "", 0, false, true));
    EXPECT_EQ(server.forgotten.size(), 0u);

    // A failure that stayed stored would be repeated to the next caller, so the empty answer is
    // forgotten, unlike the good one above.
    EXPECT_THAT(fetch("[]").status,
                FieldsAre(Status::Failed, _, "No allies available at this time. Please try again later.", _));
    EXPECT_EQ(server.forgotten.size(), 1u);
}

TEST_F(QuestManagerTest, AnEmptyBattleIsAFailure)
{
    // Without a callback the call returns its answer directly and needs no settle. With one, the
    // answer arrives through settle, and an empty battle carries a different message.
    server.answer("quest/stage_battle", json(kBattle));
    EXPECT_EQ(quests.getQuestBattleByStageId(11, {4, 5}).value.battles.size(), 1u);
    EXPECT_EQ(server.calls.back().params.at("uids"), "4,5");

    server.answer("quest/stage_battle", json("{}"));
    EXPECT_THAT(quests.getQuestBattleByStageId(11, {}).status,
                FieldsAre(Status::Failed, _, "Error launching the mission. Please try again later.", _));
    Status queued;
    quests.getQuestBattleByStageId(11, {}, [&](const auto& answer) { queued = answer.status; });
    settle();
    EXPECT_THAT(queued, FieldsAre(Status::Failed, _, "get_quest_battle_by_stage_id: Invalid data", _));
}

TEST_F(QuestManagerTest, SurvivesMissingAndMistypedMembers)
{
    // A failed ASSERT leaves only this lambda, so the loops go on to the next copy. Merging in
    // events may add maps but must not shorten the list of open ones.
    const auto expectUsable = [this] {
        const std::vector<QuestMapData> open = quests.getActiveMaps(QuestMode::Multi);
        ASSERT_GE(quests.getActiveMapWithEvents(QuestMode::Multi, open).size(), open.size());
    };
    for (const eng::Value& damaged : damagedCopies(json(kMaster))) {
        quests.loadMaster(damaged);
        expectUsable();
    }
    // The manager is not reset between the loops, so the player's data is read on top of the last
    // damaged master document.
    for (const eng::Value& damaged : damagedCopies(json(kPlayer))) {
        quests.loadUserMasterData(damaged);
        expectUsable();
    }
    // A damaged battle still yields an entry instead of being skipped, so the counts must match;
    // the rewards below follow the same rule.
    for (const eng::Value& damaged : damagedCopies(json(kBattle)))
        ASSERT_EQ(QuestManager::loadQuestBattle(damaged).battles.size(), damaged["battles"].asList().size());
    for (const eng::Value& damaged : damagedCopies(json(kCompletion))) {
        ASSERT_EQ(QuestManager::getQuestCompleteRewards(damaged).allRewards.size(),
                  damaged["reward_list"].asList().size());
        quests.updateQuestCompletedUser(damaged);
    }
}

} // namespace
