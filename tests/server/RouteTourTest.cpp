/*
 * Sends valid requests to the server in one long session and records the route that served each of
 * them. Requests made through the fixture's own get and post pass through one check, which notes
 * the route and looks for the expected members. The tours share one player, whose units, stages
 * and balances carry over from one to the next, so their order matters. At the end the recorded
 * routes are compared with the server's whole route table.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Names = std::initializer_list<const char*>;

/// Walks through every request with valid input, and checks that each answer has what its reader takes from it.
class RouteTour : public ServerTest {
protected:
    // The tour includes the debug/ paths, so the server is started with its debug flag set.
    RouteTour() : ServerTest(/*debug=*/true) {}

    Json get(const std::string& path, const Params& params = {}, Names members = {})
    {
        // The request goes out while the arguments are evaluated, so the route is recorded after
        // its answer has arrived. Calls made on me_ or other_ directly bypass this and don't count
        // as visits.
        return checked(Method::Get, path, me_.get(path, params), members);
    }

    Json post(const std::string& path, const Params& params = {}, Names members = {})
    {
        return checked(Method::Post, path, me_.post(path, params), members);
    }

    void tourAccount();
    void tourUnits();
    void tourQuests();
    void tourLobby();
    void tourShop();
    void tourFriends();
    void tourGifts();
    void tourDebug();

    // The starting state feeds the later steps: one spare unit becomes enhancement material and
    // the other is sold, the squad's unit is enhanced and morphed, item 4 is upgraded, and the
    // cleared stages lead up to 103 and 203.
    Player me_ = newPlayer({.units = {{1}, {1}},
                            .squad = {{110, 99}},
                            .items = {{4, 99}},
                            .clearedStages = {101, 102, 201, 202},
                            .credits = 100'000,
                            .prism = 500});
    Player other_ = newPlayer();
    // Holds addresses, so findRoute must return pointers into the same table that routes() gives
    // out; a copy of a route would never match.
    std::set<const Route*> visited_;

private:
    Json checked(Method method, const std::string& path, Json data, Names members)
    {
        visited_.insert(findRoute(method, path));
        // Looks at top-level members alone, and reports a missing one without stopping, so a
        // single run shows all gaps.
        for (const char* member : members)
            EXPECT_TRUE(data.has(member)) << path << " lacks " << member;
        return data;
    }
};

void RouteTour::tourAccount()
{
    // me_ already has an account, so this registers again with a known uuid and password and must
    // still be answered.
    post("access/register", me_.identity(me_.uuid, me_.password, "Tester"), {"restore_id"});
    post("access/login", me_.identity(me_.uuid, me_.password));
    get("maintenance/active");
    get("data/master", {{"version", text(get("data/version")["version"])}},
        {"unit", "shop", "quest", "game", "purchase", "item", "user", "news", "obstacle", "server", "notification",
         "goal", "help", "invite"});
    get("data/user_master", {},
        {"shop", "user", "unit", "friend", "quest", "item", "goal", "server", "delivery", "invite"});
    EXPECT_EQ(get("data/server_time")["server_time"], kStart);
    get("mydata/user", {},
        {"name",
         "restore_id",
         "invite_id",
         "uid",
         "stamina",
         "stamina_max",
         "level",
         "gacha_point",
         "exp",
         "credit",
         "wallet_point",
         "max_unit",
         "max_friend",
         "deck_in_use",
         "stamina_updated",
         "server_time",
         "consecutive_login_counter",
         "cumulative_login_counter",
         "previous_daily_login_timestamp",
         "daily_login_start_hour",
         "consecutive_login_reward_map",
         "tutorial_step",
         "tutorial_step_map",
         "triggered_tutorial"});
    get("mydata/daily_login_info", {}, {"action", "previous_daily_login_timestamp"});
    EXPECT_EQ(post("mydata/deck", {{"deckOrder", "0"}}), me_.user());
    // Postponing leaves the user unrated, and the second request, which doesn't postpone, marks
    // the user as rated.
    EXPECT_FALSE(post("mydata/user_rate", {{"rate_later", "1"}})["user_rate"]["rated"].asBool());
    EXPECT_TRUE(post("mydata/user_rate", {{"rate_later", "0"}})["user_rate"]["rated"].asBool());
    post("mydata/forced_tutorial", {{"step", "99999"}});
    post("mydata/triggered_tutorial", {{"tutorial_id", "100"}});
    get("news/articles");
}

void RouteTour::tourUnits()
{
    const std::string leader = text(me_.squadIds[0]);
    for (const char* path : {"unit/unitmap", "unit/unit_collection", "item/user_item", "goal/user_goal"})
        EXPECT_FALSE(get(path).elements().empty()) << path;
    post("unit/enhance", {{"target", leader}, {"material", text(me_.unitIds[0])}, {"tutorial", "0"}},
         {"action", "units", "user", "overloaded", "user_goal"});
    // The requests after the morph still use leader, so the unit has to remain reachable under its
    // old id.
    post("unit/morph",
         {{"base_user_unit_id", leader},
          {"is_in_squad", "1"},
          {"client_data_ver", text(get("data/version")["version"])}},
         {"action", "units", "user", "user_items", "user_goal", "user_unit_collection", "squad", "new_user_unit_id"});
    post("unit/sell", {{"user_unit_id", text(me_.unitIds[1])}}, {"units", "user"});
    post("unit/reset_new", {{"user_unit_id", leader}}, {"units"});
    post("unit/update_lock", {{"user_unit_id", leader}, {"lock_status", "1"}}, {"units"});
    EXPECT_TRUE(me_.unit(me_.squadIds[0])["locked"].asBool());
    post("deck/unit", {{"deckOrder", "1"}, {"userUnitId", leader}, {"userUnitOrder", "0"}}, {"deck", "user"});
    // Using deck 1 above gives a second deck. The answer is keyed by deck id, so the key of the
    // last member names the deck to delete, and one must be left.
    EXPECT_EQ(post("deck/delete", {{"deckId", get("deck/units").members().back().first}}).size(), 1u);
    post("item/upgrade_morph_material", {{"base_material", "4"}}, {"user_items"});
    post("goal/user_goal", {{"goal_id", "1"}}, {"user", "user_item", "user_unit", "user_unit_collection", "user_goal"});
}

void RouteTour::tourQuests()
{
    get("quest/user_quest", {}, {"quest", "event"});
    // No ally has been used yet, so this checks for an array and not for any entries.
    EXPECT_TRUE(get("quest/user_quest_ally").isArray());
    EXPECT_TRUE(get("quest/ally", {{"stage_id", "103"}}).at(0)["user_unit"].has("obtained"));
    post("quest/unlock_event", {{"type", "1"}}, {"user", "event"});
    post("quest/stage_attempt_without_stamina", {{"stage_id", "1100"}, {"host_uid", text(other_.uid)}}, {"user_quest"});
    post("quest/stage_host", {{"host_uid", text(me_.uid)}, {"quest_mode", "multiplay"}});
    // Starts the mission that the battle, the continue and the completion below belong to; these
    // four have to stay in this order.
    post("quest/stage_attempt", {{"stage_id", "103"}, {"quest_mode", "soloplay"}}, {"user_quest", "user"});
    get("quest/stage_battle", {{"stage_id", "103"}, {"uids", ""}}, {"id", "battles"});
    // Read just before the continue because earlier steps may have spent prism; the continue must
    // cost 5 from whatever is left.
    const int prism = me_.user()["wallet_point"].asInt();
    EXPECT_EQ(post("quest/continue")["user"]["wallet_point"], prism - 5);
    post("quest/stage_complete", Player::report(103),
         {"reward_list", "loot_user_units", "ally_reward_list", "user_quest", "user_quest_ally", "user_item", "user",
          "user_unit", "user_unit_collection", "user_goal", "user_sale_item_countdown"});
    post("tracking/quest_stage", {{"stage_id", "103"},
                                  {"battle_id", "3"},
                                  {"total_turns", "9"},
                                  {"continues", "1"},
                                  {"quest_mode", "soloplay"},
                                  {"room_type", ""},
                                  {"win_or_lose", "win"},
                                  {"user_unit_ids", idList(me_.squadIds)}});
    // Stage 104 opens because 103 was completed above, and 105 because of 104. Stage 203 follows
    // 202, which was cleared from the start.
    for (const int stageId : {104, 105, 203})
        me_.play(stageId);
}

void RouteTour::tourLobby()
{
    const Json theirs = other_.post("multiplayer/lobby", {{"stage_id", "101"}, {"game_type", "2"}});
    // The other player's public room is the one waiting, so joining without naming a room must
    // lead to it.
    EXPECT_EQ(post("multiplayer/join_public")["room"], theirs["room"]);
    // A private room's answer includes the password, which the lookup and the join then both use.
    const Params passcode{
        {"password",
         other_.post("multiplayer/lobby", {{"stage_id", "1100"}, {"game_type", "1"}})["password"].asString()}};
    EXPECT_EQ(get("multiplayer/lobby", passcode)["host_id"], other_.uid);
    EXPECT_EQ(post("multiplayer/join_private", passcode)["stage_id"], 1100);
    // Only a host may close a room, so me_ opens one of its own instead of closing the one it
    // joined.
    const Json mine = post("multiplayer/lobby", {{"stage_id", "1100"}, {"game_type", "1"}});
    post("multiplayer/close_lobby", {{"room", mine["room"].asString()}});
}

void RouteTour::tourShop()
{
    // A braced list bound directly to a named initializer_list keeps its array alive as long as
    // the name. Assigning a list to it later would leave it pointing at an array that is gone.
    const Names update{"user", "user_unit", "user_unit_collection", "user_item", "user_goal", "purchase_history"};
    // Each offer is sent with a cancelled order status, so the requests that end a real money
    // purchase are toured without a payment and must still return the full set of members.
    const auto offer = [](const char* id) {
        return Params{{"sale_item_id", id}, {"real_money_order_status", "cancel"}};
    };
    post("shop/summon", {{"gacha_item_id", "101"}},
         {"unit_ids", "user", "user_unit", "user_unit_collection", "user_goal"});
    // Starting a stage spends energy, which gives the recovery below something to refill.
    me_.attempt(101);
    post("shop/stamina_recover", {}, {"user"});
    post("shop/expand_inventory", {}, {"user"});
    post("shop/sale_item_purchase", offer("12"), update);
    // Each real money purchase is started before it is ended, with the same offer id in both
    // requests.
    post("shop/start_sale_item_real_money_purchase", offer("13"));
    post("shop/end_sale_item_real_money_purchase", offer("13"), update);
    post("shop/limited_time_viewed", offer("21"), {"user_sale_item_countdown"});
    post("shop/limited_time_purchase", offer("21"), update);
    post("shop/start_limited_time_purchase_real_money", offer("22"));
    post("shop/end_limited_time_purchase_real_money", offer("22"), update);
    post("purchase/fulfill", {{"store", "google"}, {"product_id", "tolvane.prism.5"}, {"transaction_id", "1"}},
         {"user", "first_time_spending"});
}

void RouteTour::tourFriends()
{
    // The tour relies on a new account already having a friend request waiting; without one, at(0)
    // has nothing to return.
    const Json request = get("friend/friends", {}, {"friend", "max_request_num"})["request"].at(0);
    post("friend/respond_invite", {{"friend_invite_id", text(request["invite_idx"])}, {"response", "accepted"}});
    // Uses the uid from the request accepted just above, since a friendship has to exist before it
    // can be ended.
    post("friend/unfriend", {{"friend_uid", text(request["uid"])}});
    post("friend/decline_all");
    EXPECT_EQ(get("friend/search", {{"invite_id", other_.inviteId}})["user"]["uid"], other_.uid);
    post("friend/send_invite", {{"invitee_uid", text(other_.uid)}}, {"user_goal"});
    get("invite/invites");
    // A code is the campaign's prefix, a dash and the inviter's id: prefix AB and id 123 would
    // give AB-123.
    post("invite/redeem_invite", {{"invite_code", world().campaigns.begin()->codePrefix + "-" + other_.inviteId}},
         {"invited_history", "delivery"});
    get("invite/invited_histories");
}

void RouteTour::tourGifts()
{
    const std::string id = text(get("delivery/deliveries")["delivery"].at(0)["id"]);
    post("delivery/seen", {{"gift_item_id", id}}, {"delivery"});
    post("delivery/claim", {{"gift_item_id", id}}, {"delivery", "user_stat", "unit"});
    // Clears the lock before the gift is deleted. The deletion comes last of the requests that use
    // this id.
    post("delivery/lock", {{"gift_item_id", id}, {"locked", "0"}});
    post("delivery/delete", {{"gift_item_id", id}}, {"delivery"});
    post("delivery/delete_all", {}, {"delivery"});
}

void RouteTour::tourDebug()
{
    for (const std::string balance : {"gacha_point", "wallet_point", "credit"}) {
        // Takes away the current balance and then adds 500: from 320, posting -320 leaves 0 and
        // posting 500 leaves 500. The result doesn't depend on what the earlier tours spent.
        post("debug/" + balance, {{balance, text(-me_.user()[balance].asInt())}});
        post("debug/" + balance, {{balance, "500"}});
        EXPECT_EQ(me_.user()[balance], 500);
    }
    post("debug/stamina", {{"stamina", "0"}});
    EXPECT_EQ(me_.user()["stamina"], 0);
    const int level = me_.user()["level"].asInt();
    // The level posted is added to the current one, and an excessive 999 stops at the number of
    // levels in the world's table.
    EXPECT_EQ(post("debug/user_level", {{"level", "3"}})["user"]["level"], level + 3);
    EXPECT_EQ(post("debug/user_level", {{"level", "999"}})["user"]["level"], world().playerLevels.size());

    // Three units remain after the deletion, and adding two of unit 5 makes five.
    EXPECT_EQ(post("debug/delete_user_unit", {}, {"user_unit_collection"})["user_unit"].size(), 3u);
    EXPECT_EQ(post("debug/user_unit", {{"unit_id", "5"}, {"quantity", "2"}})["user_unit"].size(), 5u);
    // Empty numbers must be refused. This goes through me_ because the path was already recorded
    // by the valid request above.
    EXPECT_TRUE(me_.tryPost("debug/user_unit", {{"unit_id", ""}, {"quantity", ""}}).refused());
    EXPECT_EQ(post("debug/morph_material")["user_items"].size(), world().materials.size());

    const Json completed = post("debug/complete_all_quest", {}, {"user_goal"})["user_quest"]["quest"];
    // The tour never plays stage 505, so its single clear comes from the debug request.
    EXPECT_EQ(rowWith(completed, "stage_id", 505)["clear_count"], 1);
    const Json none = Json::array();
    EXPECT_EQ(post("debug/delete_user_quest"),
              Json::object({{"user_quest", none}, {"user_sale_item_countdown", none}}));
    EXPECT_EQ(post("debug/complete_all_goal")["user_goal"].size(), world().goals.size());
    EXPECT_EQ(post("debug/delete_user_goal")["user_goal"], none);
}

TEST_F(RouteTour, AllEightyPathsAnswer)
{
    // The debug tour has to come last, because it deletes units, quests and goals that the others
    // build on.
    tourAccount();
    tourUnits();
    tourQuests();
    tourLobby();
    tourShop();
    tourFriends();
    tourGifts();
    tourDebug();

    // Counts distinct paths, not routes: one path such as goal/user_goal serves both get and post,
    // and each of the two must have been visited. The views point into the route table and copy no
    // text.
    std::set<std::string_view> paths;
    for (const Route& route : routes()) {
        EXPECT_TRUE(visited_.contains(&route)) << route.path << " was not visited";
        paths.insert(route.path);
    }
    EXPECT_EQ(paths.size(), 80u);
}

} // namespace
} // namespace server
