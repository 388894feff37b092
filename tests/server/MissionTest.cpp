/*
 * Plays stages through the server's requests and checks who may start them, what they pay and how
 * often. A mission runs from an attempt, through a battle that fixes the enemies and their
 * rewards, to a completion that pays. The tests compare the rewards listed in the completion with
 * those the battle carried, using two helpers that add both up per item. The clock, lost answers
 * and direct database edits come from the fixture's controls.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Missions = ServerTest;
using Totals = std::map<int, int>;

constexpr int kFirstStage = 101;
constexpr int kCoopStage = 1100;
constexpr int kMondayStage = 3101;
constexpr int kWednesdayStage = 3301;

// These numbers are compared with reward_origin_int in the answers, so they have to match what the
// server sends.
enum Origin { Clear = 1, FirstClear = 2, SpeedClear = 3, LuckyLoot = 4, Drop = 5, MiniGame = 6 };

Totals granted(const Json& completion, Origin origin)
{
    Totals totals;
    // Sums the quantities per item for one origin: two rewards of item 4 with quantities 1 and 2
    // give {4: 3}. An origin that paid nothing gives an empty map, which the tests use as "not
    // paid".
    for (const Json& reward : completion["reward_list"]) {
        if (reward["reward_origin_int"] == origin)
            totals[reward["game_item_id"].asInt()] += reward["quantity"].asInt();
    }
    return totals;
}

/// What a battle's enemies carry in their lists of that name.
Totals carried(const Json& battle, const char* list)
{
    Totals totals;
    // Adds up over every enemy of every wave, so the result has the same form as granted() and the
    // two can be compared directly.
    for (const Json& wave : battle["battles"]) {
        for (const Json& enemy : wave["final_enemies"]) {
            for (const Json& reward : enemy[list])
                totals[reward["game_item_id"].asInt()] += reward["quantity"].asInt();
        }
    }
    return totals;
}

TEST_F(Missions, DropsAreRememberedAndReportedLootIsCappedByTheBattle)
{
    const Player player = newPlayer({.credits = 0, .prism = 0});
    ASSERT_TRUE(player.attempt(kFirstStage).succeeded());
    const Json battle = player.battle(kFirstStage);
    // Asking again has to return the same battle; a fresh roll would let a player repeat the
    // request until the drops are good.
    EXPECT_EQ(player.battle(kFirstStage), battle);

    // The restart falls between battle and completion, so the drops paid below must come from
    // storage and not from memory.
    restart();
    const Json won = player.post(
        "quest/stage_complete",
        Player::report(kFirstStage, {{"mini_game_game_item_ids", idList({World::prismItemId, World::creditsItemId})},
                                     {"mini_game_quantities", "500,2000000000"}}));
    // The report claims 500 prism and 2,000,000,000 credits. The battle's mini game carries
    // credits, so that claim is cut to the carried amount, and the prism claim must pay nothing.
    const int coins = carried(battle, "minigame_rewards").at(World::creditsItemId);
    const Totals drops = carried(battle, "final_rewards");
    EXPECT_EQ(granted(won, MiniGame), (Totals{{World::creditsItemId, coins}}));
    EXPECT_EQ(granted(won, Drop), drops);
    // The player began with no credits or prism, so the final balances show that no other reward
    // added to them.
    EXPECT_EQ(won["user"]["credit"], coins + drops.at(World::creditsItemId));
    EXPECT_EQ(won["user"]["wallet_point"], granted(won, FirstClear).at(World::prismItemId));
}

TEST_F(Missions, FirstAndSpeedClearsPayOnlyWhenEarned)
{
    const Player player = newPlayer();
    const int par = world().stages.at(kFirstStage).parTurns;
    bool isFirst = true;
    // One turn over par is too slow and exactly par is fast enough. A count of -1 is below par as
    // a number but must not earn the speed reward.
    for (const auto& [turns, isFast] : {std::pair{par + 1, false}, {par, true}, {-1, false}}) {
        const Json won = player.play(kFirstStage, {{"speed_clear", text(turns)}});
        EXPECT_FALSE(granted(won, Clear).empty());
        // std::exchange yields true in the first round and false afterwards, so the first clear
        // reward is expected once in three wins.
        EXPECT_EQ(!granted(won, FirstClear).empty(), std::exchange(isFirst, false));
        EXPECT_EQ(!granted(won, SpeedClear).empty(), isFast) << turns;
    }
    EXPECT_EQ(rowWith(player.get("quest/user_quest")["quest"], "stage_id", kFirstStage)["clear_count"], 3);
}

TEST_F(Missions, ALostAnswerIsGivenAgainWithoutPayingTwice)
{
    const Player player = newPlayer();
    player.attempt(kFirstStage);
    player.battle(kFirstStage);
    controls().dropNext("quest/stage_complete");
    // Status 0 is how a dropped answer appears to the client. The experience checked next shows
    // that the server had already paid for the stage.
    EXPECT_EQ(player.tryPost("quest/stage_complete", Player::report(kFirstStage)).status, 0);
    EXPECT_EQ(player.user()["exp"], world().stages.at(kFirstStage).exp);

    const std::string before = storedRows();
    // The repeated report must list the first clear reward again, while the unchanged rows prove
    // that nothing was stored or paid a second time.
    EXPECT_FALSE(granted(player.post("quest/stage_complete", Player::report(kFirstStage)), FirstClear).empty());
    EXPECT_EQ(storedRows(), before);
}

TEST_F(Missions, ANewLevelRefillsTheEnergyAndAGoalPaysOnce)
{
    // The player starts with exactly the energy the stage costs, so the full amount of level 2 at
    // the end can't be a leftover.
    const Player player = newPlayer({.energy = world().stages.at(kFirstStage).energy});
    const Json won = player.play(kFirstStage);
    EXPECT_EQ(won["user"]["level"], 2);
    EXPECT_EQ(won["user"]["stamina"], world().playerLevels.at(2).energy);

    ASSERT_EQ(won["user_goal"].size(), 1u);
    const Params claim{{"goal_id", text(won["user_goal"].at(0)["goal_id"])}};
    const Json claimed = player.post("goal/user_goal", claim);
    EXPECT_GT(claimed["user"]["credit"].asInt(), won["user"]["credit"].asInt());
    const auto again = player.tryPost("goal/user_goal", claim);
    EXPECT_TRUE(again.refused());
    // The refusal still carries the current user and the claimed goal, so a client that missed the
    // first answer can catch up from it.
    EXPECT_EQ(again.data()["user"], claimed["user"]);
    EXPECT_TRUE(again.data()["user_goal"].at(0)["claimed"].asBool());
}

TEST_F(Missions, StagesOpenInOrderAndPlanetsOneAfterAnother)
{
    // Each row gets a new player with the listed stages cleared. Stage 201 stays shut after 101 to
    // 104 and opens once 105 is cleared too. The co-op stage opens in multiplay alone, and of the
    // two weekday stages just the Wednesday one is open at the fixture's starting time.
    const struct {
        std::vector<int> cleared;
        int stageId;
        const char* mode;
        bool isOpen;
    } cases[] = {
        {{}, 102, "soloplay", false},
        {{101}, 102, "soloplay", true},
        {{101}, 102, "multiplay", true},
        {{101, 102, 103, 104}, 201, "soloplay", false},
        {{101, 102, 103, 104, 105}, 201, "soloplay", true},
        {{}, kCoopStage, "soloplay", false},
        {{}, kCoopStage, "multiplay", true},
        {{}, kWednesdayStage, "soloplay", true},
        {{}, kMondayStage, "soloplay", false},
        {{}, 999100, "soloplay", false},
    };
    for (const auto& [cleared, stageId, mode, isOpen] : cases)
        EXPECT_EQ(newPlayer({.clearedStages = cleared}).attempt(stageId, mode).succeeded(), isOpen) << stageId << mode;
}

TEST_F(Missions, ABoughtEventIsOpenAndFreeUntilItsTimeRunsOut)
{
    const Player player = newPlayer({.prism = 10, .energy = 0});
    const Params morphEvents{{"type", "2"}};
    player.post("quest/unlock_event", morphEvents);
    // The second unlock falls within the bought time and must not charge again, so the wallet is
    // down by a single price.
    const Json bought = player.post("quest/unlock_event", morphEvents);
    EXPECT_EQ(bought["user"]["wallet_point"], 10 - world().rules.eventUnlockPrice);
    EXPECT_EQ(bought["event"].at(0)["updated_timestamp"].asInt64(), kStart);
    EXPECT_TRUE(player.attempt(kMondayStage).succeeded());
    // At exactly the start plus the unlock duration the event is already shut, so the end of the
    // period is exclusive.
    controls().setTime(kStart + world().rules.eventUnlockSeconds);
    EXPECT_TRUE(player.attempt(kMondayStage).refused());
}

TEST_F(Missions, AnAllyEarnsPointsOnceADayAndBringsALootChance)
{
    const Player player = newPlayer({.summonPoints = 0});
    // The update has no WHERE clause, so it reaches the ally's unit as well as the player's own.
    controls().edit(player.uid, [](const Context& ctx) { ctx.db.run("UPDATE units SET loot = 100"); });
    const Json ally = player.get("quest/ally", {{"stage_id", text(kFirstStage)}}).at(0);
    // The ally's unit is the sole one reported, so the lucky loot total can be compared with a
    // single entry.
    const Params::Values party{{"user_unit_ids", text(ally["user_unit"]["id"])}};

    const Json won = player.play(kFirstStage, party);
    EXPECT_EQ(won["ally_reward_list"].at(0)["uid"], ally["uid"]);
    EXPECT_EQ(won["user"]["gacha_point"], ally["gacha_point"]);
    EXPECT_EQ(won["user_quest_ally"].at(0)["ally_uid"], ally["uid"]);
    const Json lucky = won["loot_user_units"].at(0);
    EXPECT_EQ(lucky["user"]["name"], ally["name"]);
    EXPECT_EQ(granted(won, LuckyLoot),
              (Totals{{lucky["loot_reward"]["game_item_id"].asInt(), lucky["loot_reward"]["quantity"].asInt()}}));

    // The same ally pays nothing on a second win that day. One day later the list of used allies
    // is empty and the ally pays again.
    EXPECT_TRUE(player.play(kFirstStage, party)["ally_reward_list"].empty());
    controls().setTime(kStart + kSecondsPerDay);
    EXPECT_TRUE(player.get("quest/user_quest_ally").empty());
    EXPECT_EQ(player.play(kFirstStage, party)["ally_reward_list"].size(), 1u);
}

TEST_F(Missions, AGuestPlaysFreeOnTheHostsBattleAndOnlyOnce)
{
    constexpr int stageId = 102;
    const Player host = newPlayer({.clearedStages = {kFirstStage}});
    const Player guest = newPlayer({.energy = 0});
    const Params join{{"stage_id", text(stageId)}, {"host_uid", text(host.uid)}};
    const Params report = Player::report(stageId, {{"quest_mode", "multiplay"}});
    // Both players are named twice, and the guest's drops must still equal one share of the
    // battle.
    const std::vector uids{host.uid, guest.uid, host.uid, guest.uid};

    ASSERT_TRUE(host.attempt(stageId, "multiplay").succeeded());
    const Totals drops = carried(host.battle(stageId, uids), "final_rewards");
    // The guest has no energy and has not cleared stage 101, so the host's attempt is what lets it
    // in.
    guest.post("quest/stage_attempt_without_stamina", join);
    const Json won = guest.post("quest/stage_complete", report);
    EXPECT_EQ(granted(won, Drop), drops);
    EXPECT_EQ(won["user_quest"]["quest"].at(0)["mode_int"], 2);
    EXPECT_EQ(won["user_goal"].size(), 1u);

    // Fetching the battle and joining again must not give the guest a second payment, while the
    // host, who has not reported yet, still gets the drops.
    host.battle(stageId, uids);
    guest.post("quest/stage_attempt_without_stamina", join);
    EXPECT_TRUE(guest.tryPost("quest/stage_complete", report).refused());
    EXPECT_EQ(granted(host.post("quest/stage_complete", report), Drop), drops);
}

TEST_F(Missions, BeingNamedAsAGuestDoesNotTouchAPlayersOwnMission)
{
    const Player player = newPlayer();
    const Player meddler = newPlayer();
    player.attempt(kFirstStage);
    const Totals drops = carried(player.battle(kFirstStage), "final_rewards");
    // The meddler's battle lists the player's uid. If that replaced the player's pending battle,
    // the completion below would pay other drops or be refused.
    meddler.attempt(kCoopStage, "multiplay");
    meddler.battle(kCoopStage, {player.uid});
    EXPECT_EQ(granted(player.post("quest/stage_complete", Player::report(kFirstStage)), Drop), drops);
}

} // namespace
} // namespace server
