/*
 * Sends the server requests it must not act on, such as other players' ids, repeated or locked
 * units, unpaid purchases, replays and malformed forms, and checks that its data stays as it was.
 * The first three tests finish their setup, take a snapshot with storedRows, and compare the rows
 * with it after sending. The last one goes through the route table and checks which paths answer
 * without a session. Refusals come with status 200 and are told apart by their content, while a
 * missing session gives 401.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using HostileRequests = ServerTest;

// One request that must be refused. The text in what says why and is printed with the path when a
// check fails.
struct Attack {
    const char* what;
    const char* path;
    Params params;
};

// Sends tutorial as 0, so the request is judged as an ordinary enhancement and not as the
// tutorial's.
Params enhancement(int target, const std::vector<int>& materials)
{
    return {{"target", text(target)}, {"material", idList(materials)}, {"tutorial", "0"}};
}

// Just the product and the transaction vary. Using a transaction id again is what makes a receipt
// a replay, a receipt of someone else's, or one for the wrong product.
Params receipt(const char* productId, const char* transactionId)
{
    return {{"store", "google"}, {"package_name", "tolvane"}, {"product_id", productId},
            {"json_data", "{}"}, {"signature", "simulated"},  {"transaction_id", transactionId}};
}

TEST_F(HostileRequests, AreRefusedAndChangeNothing)
{
    // The leader is at level 99, so when this player's morph is refused below, it is for the
    // master data version and not for too low a level.
    const Player victim = newPlayer({.units = {{1}}, .squad = {{110, 99}}, .credits = 100'000});
    // Has credits and Prisms to spare, so a shortage does not hide the reason under test. The
    // second unit is locked, and the limit of 7 makes the inventory count as full.
    const Player rich = newPlayer({.units = {{1}, {1, 1, true}, {1}}, .credits = 100'000, .prism = 100, .maxUnit = 7});
    // Has nothing to pay with, but a leader at level 99, so the morph is refused for the credits.
    const Player poor =
        newPlayer({.units = {{1}}, .squad = {{110, 99}}, .credits = 0, .prism = 0, .summonPoints = 0, .energy = 0});
    // This receipt has to be fulfilled first, so that its transaction already belongs to the
    // victim when it is sent again below.
    victim.post("purchase/fulfill", receipt("tolvane.prism.5", "paid-by-victim"));
    // Opens an attempt on stage 505 with the victim as host. Without it, the later report on that
    // stage would be refused for having no attempt at all.
    poor.post("quest/stage_attempt_without_stamina", {{"stage_id", "505"}, {"host_uid", text(victim.uid)}});

    const int theirs = victim.unitIds[0];
    const int leader = rich.squadIds[0];
    const int spare = rich.unitIds[0];
    const int locked = rich.unitIds[1];
    const auto firstSquadOf = [](const Player& player) { return player.get("deck/units").members().front().first; };
    // The gift and the request are read from the server's own records, so the ids sent by the
    // other player are real ones.
    const Json theirData = controls().playerData(victim.uid);
    const Params theirGift{{"gift_item_id", text(theirData["delivery"]["user_delivery"].at(0)["id"])}};
    const std::string theirRequest = text(theirData["friend"]["request"].at(0)["invite_idx"]);
    // The version is read once, when the lambda is made. An offset of 1 turns it into master data
    // the server does not have in use.
    const auto morph = [version = rich.get("data/version")["version"].asInt()](int id, int offset = 0) {
        return Params{
            {"base_user_unit_id", text(id)}, {"is_in_squad", "1"}, {"client_data_ver", text(version + offset)}};
    };
    const auto slot = [](const std::string& squadId, int order, int place, int id) {
        return Params{
            {"deckId", squadId}, {"deckOrder", text(order)}, {"userUnitOrder", text(place)}, {"userUnitId", text(id)}};
    };

    // The units named as spare, locked and leader are this player's own, so those cases turn on
    // repetition, locks or squad membership and not on ownership. Orders count from 0, so place 3
    // is a fourth slot and deckOrder 5 a sixth squad. The last name ends in a byte that opens a
    // two-byte UTF-8 character and is followed by nothing.
    const std::vector<Attack> byRich{
        {"another's target", "unit/enhance", enhancement(theirs, {spare})},
        {"another's material", "unit/enhance", enhancement(leader, {spare, theirs})},
        {"a material twice", "unit/enhance", enhancement(leader, {spare, spare})},
        {"itself as material", "unit/enhance", enhancement(spare, {spare})},
        {"a locked material", "unit/enhance", enhancement(leader, {locked})},
        {"a squad member as material", "unit/enhance", enhancement(spare, {leader})},
        {"no material", "unit/enhance", enhancement(leader, {})},
        {"another's unit", "unit/sell", {{"user_unit_id", idList({spare, theirs})}}},
        {"one unit twice", "unit/sell", {{"user_unit_id", idList({spare, spare})}}},
        {"a locked unit", "unit/sell", {{"user_unit_id", text(locked)}}},
        {"a squad member", "unit/sell", {{"user_unit_id", text(leader)}}},
        {"SQL", "unit/sell", {{"user_unit_id", "0 OR 1=1"}}},
        {"another's unit", "unit/update_lock", {{"user_unit_id", text(theirs)}, {"lock_status", "1"}}},
        {"another's unit", "unit/morph", morph(victim.squadIds[0])},
        {"too low a level", "unit/morph", morph(leader)},
        {"another's unit", "deck/unit", slot(firstSquadOf(rich), 0, 0, theirs)},
        {"another's squad", "deck/unit", slot(firstSquadOf(victim), 0, 0, spare)},
        {"a fourth slot", "deck/unit", slot(firstSquadOf(rich), 0, 3, spare)},
        {"another's squad", "deck/delete", {{"deckId", firstSquadOf(victim)}}},
        {"the first squad", "deck/delete", {{"deckId", firstSquadOf(rich)}}},
        {"a sixth squad", "mydata/deck", {{"deckOrder", "5"}}},
        {"a goal not reached", "goal/user_goal", {{"goal_id", "6"}}},
        {"a full inventory", "quest/stage_attempt", {{"stage_id", "101"}, {"quest_mode", "soloplay"}}},
        {"no attempt", "quest/stage_complete", Player::report(101)},
        {"hosting oneself", "quest/stage_attempt_without_stamina", {{"stage_id", "101"}, {"host_uid", text(rich.uid)}}},
        {"no such type", "quest/unlock_event", {{"type", "0"}}},
        {"another's gift", "delivery/claim", theirGift},
        {"another's gift", "delivery/delete", theirGift},
        {"another's request", "friend/respond_invite", {{"friend_invite_id", theirRequest}, {"response", "accepted"}}},
        {"another's receipt", "purchase/fulfill", receipt("tolvane.prism.5", "paid-by-victim")},
        {"an offer not unlocked", "shop/limited_time_purchase", {{"sale_item_id", "21"}}},
        {"a real-money offer for Prism", "shop/sale_item_purchase", {{"sale_item_id", "13"}}},
        {"a wrong password", "access/login", rich.identity(victim.uuid, "' OR '1'='1")},
        {"a wrong signature", "access/login", {{"uuid", rich.uuid}, {"uupw", rich.password}, {"signature", "00"}}},
        {"no signature", "access/register", {{"uuid", "new"}, {"uupw", "new"}, {"name", "New"}, {"unit_id", "110"}}},
        {"no leader", "access/register", rich.identity("new", "new", "New", 10)},
        {"broken UTF-8", "access/register", rich.identity("new", "new", "N\xC3")},
    };
    // These requests are well formed and mostly lack the means: credits, materials, energy, Prisms
    // or points.
    const std::vector<Attack> byPoor{
        {"no credits", "unit/enhance", enhancement(poor.squadIds[1], poor.unitIds)},
        {"no credits", "unit/morph", morph(poor.squadIds[0])},
        {"too few materials", "item/upgrade_morph_material", {{"base_material", "9"}}},
        {"no energy", "quest/stage_attempt", {{"stage_id", "101"}, {"quest_mode", "soloplay"}}},
        {"a host who dealt no battle", "quest/stage_complete", Player::report(505)},
        {"no Prism", "quest/continue", {}},
        {"no Prism", "quest/unlock_event", {{"type", "2"}}},
        {"no Prism", "shop/summon", {{"gacha_item_id", "101"}}},
        {"no points", "shop/summon", {{"gacha_item_id", "201"}}},
        {"no Prism", "shop/stamina_recover", {}},
        {"no Prism", "shop/expand_inventory", {}},
        {"no Prism", "shop/sale_item_purchase", {{"sale_item_id", "12"}}},
    };
    // The player's own data, slightly off: a version one too high, and a receipt already used, now
    // naming a bigger product.
    const std::vector<Attack> byVictim{
        {"other master data", "unit/morph", morph(victim.squadIds[0], 1)},
        {"a receipt for another product", "purchase/fulfill", receipt("tolvane.prism.380", "paid-by-victim")},
    };

    // Taken after the whole setup, because the purchase and the attempt above write rows of their
    // own. Any later difference is then due to a refused request.
    const std::string before = storedRows();
    for (const auto& [player, attacks] : {std::pair{&rich, &byRich}, {&poor, &byPoor}, {&victim, &byVictim}}) {
        for (const auto& [what, path, params] : *attacks) {
            EXPECT_TRUE(player->tryPost(path, params).refused()) << path << ": " << what;
            // Stops at the first change. All comparisons use the same snapshot, so going on would
            // blame the requests that follow as well.
            ASSERT_EQ(storedRows(), before) << path << ": " << what;
        }
    }
}

TEST_F(HostileRequests, ReplaysAreAnsweredAndChangeNothing)
{
    const Player player = newPlayer();
    player.play(101);
    player.post("purchase/fulfill", receipt("tolvane.prism.30", "once"));

    const std::string before = storedRows();
    // The repeated report claims a speed clear the first did not have. It is answered, but must
    // not improve the stored result.
    player.post("quest/stage_complete", Player::report(101, {{"speed_clear", "1"}}));
    // The same receipt again must be answered without paying a second time, so that a client
    // unsure of its first report can repeat it.
    player.post("purchase/fulfill", receipt("tolvane.prism.30", "once"));
    EXPECT_EQ(storedRows(), before);
}

TEST_F(HostileRequests, JunkOnAnyPathChangesNothing)
{
    const Player player = newPlayer({.prism = 0});
    // These need no parameters, and change something by right.
    const std::set<std::string_view> plain{"friend/decline_all", "delivery/delete_all"};
    // Each value below is given to all of these names at once, so a route meets the junk under
    // whichever of them it reads.
    const std::vector<std::string> names{
        "uuid",      "uupw",          "name",         "unit_id",      "version",     "deckOrder",    "deckId",
        "step",      "tutorial_id",   "rate_later",   "target",       "material",    "user_unit_id", "base_material",
        "goal_id",   "type",          "stage_id",     "quest_mode",   "host_uid",    "password",     "room",
        "invite_id", "gacha_item_id", "sale_item_id", "gift_item_id", "invitee_uid", "friend_uid",   "invite_code"};
    // Forms that are broken as a whole: empty, badly escaped, with a repeated key, without a key,
    // and 70,000 bytes long.
    std::vector<std::string> forms{"", "%zz=%", "a=1&a=2", "no equals sign", std::string(70'000, 'x')};
    // Covers an empty value, a negative, a number too large for 64 bits, a fraction, SQL, raw
    // bytes and great length. The raw string states its length of 3 because the zero byte would
    // otherwise end it after one.
    for (const std::string& value :
         {std::string(), std::string("-7"), std::string("99999999999999999999"), std::string("1.5"),
          std::string("';DROP TABLE players;--"), std::string("\xFF\0x", 3), std::string(300, '1')}) {
        Params::Values values;
        for (const std::string& name : names)
            values[name] = value;
        forms.push_back(Params(values).encode());
    }

    const std::string before = storedRows();
    for (const Route& route : routes()) {
        if (route.access == Access::Developer || plain.contains(route.path))
            continue;
        // For GET, the 70,000 bytes and the 28 names with 300 digits each are passed over as too
        // long, the latter being at least 8,400 bytes.
        for (const std::string& form : forms) {
            // What cannot stand in a URL never gets as far as the API.
            if (route.method == Method::Get && (form.size() > 4000 || form.find(' ') != std::string::npos))
                continue;
            // Junk has to be answered like any other request. A status other than 200 would mean
            // that it got past the parameter checks and failed further in.
            EXPECT_EQ(player.sendForm(route.method, std::string(route.path), form).status, 200)
                << route.path << " " << form.substr(0, 60);
        }
        // Compared once per route after all its forms, so a failure names the route but not the
        // form.
        ASSERT_EQ(storedRows(), before) << route.path;
    }
}

TEST_F(HostileRequests, PlayersPathsNeedASessionAndDebugPathsDoNotExist)
{
    const Player player = newPlayer();
    for (const Route& route : routes()) {
        const std::string path(route.path);
        // Open without a session are the access and maintenance paths and the data paths, except
        // for the player's own data.
        const bool isPublic = path.starts_with("access/") || path.starts_with("maintenance/") ||
                              (path.starts_with("data/") && path != "data/user_master");
        if (path.starts_with("debug/")) {
            // Even a logged-in player gets 404 here, so the reply does not tell a debug path from
            // one that does not exist.
            EXPECT_EQ(player.sendForm(route.method, path, "").status, 404) << path;
        } else {
            // A new stranger is made for each path, so nothing gained on an access path can open
            // the next one.
            EXPECT_EQ(stranger().sendForm(route.method, path, "").status, isPublic ? 200 : 401) << path;
        }
    }
}

} // namespace
} // namespace server
