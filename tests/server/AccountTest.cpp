/*
 * Follows accounts over the server's API, from registration and the tutorial to sessions, client
 * versions, maintenance, energy and daily logins. Requests go through a client or a player, while
 * controls sets the clock, expires sessions and switches the server's modes. post and get stand
 * for calls that must succeed; tryPost and tryGet keep the whole reply, so that a status or a
 * refusal can be examined. Tests that depend on time move the clock themselves instead of waiting.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

// The parameter is the unit id of the leader chosen at registration.
class NewPlayerRoad : public ServerTest, public testing::WithParamInterface<int> {};

// The calls follow the order a new player makes them in, and each tutorial step is reached by the
// request before it. Leaving one out would make the later step numbers wrong.
TEST_P(NewPlayerRoad, LeadsFromRegistrationToTheEndOfTheTutorial)
{
    const Player player{{}, stranger()};
    const auto stepOf = [](const Json& answer) { return answer["user"]["tutorial_step"].asInt(); };
    // The same login path gives three directions: without a uuid the client is told to generate
    // one, an unknown uuid leads to the leader choice, and a registered one logs in.
    EXPECT_EQ(player.tryPost("access/login", player.identity("", "")).data()["action"], "generate_uuid");
    const Params identity = player.identity("device", "secret", "Ada", GetParam());
    EXPECT_EQ(player.tryPost("access/login", identity).data()["action"], "redirect_leader_select");
    EXPECT_EQ(player.post("access/register", identity)["action"], "completed_user_creation");
    player.post("access/login", identity);

    // The version is kept because the morph further down has to name the master data the client
    // works with.
    const Json version = player.get("data/version")["version"];
    EXPECT_EQ(player.get("data/master", {{"version", text(version)}}).size(), 14u);
    const Json data = player.get("data/user_master");
    EXPECT_EQ(data.size(), 10u);
    EXPECT_EQ(stepOf(data["user"]), 1000);
    EXPECT_EQ(data["user"]["user"]["stamina"], data["user"]["user"]["stamina_max"]);
    const Json leader = rowWith(data["unit"]["user_unit"], "unit_id", GetParam())["id"];
    const Json material = rowWith(data["unit"]["user_unit"], "unit_id", 93)["id"];
    const Json squad = data["unit"]["deck_user"].members().front().second;
    // The chosen leader must stand in the first slot, as orders count from 0.
    EXPECT_EQ(squad["deck_units"][text(leader)]["user_unit_order"], 0);

    const Json won = player.play(999100, {{"user_unit_ids", text(leader) + ",-1"}});
    EXPECT_EQ(stepOf(won), 2000);
    EXPECT_FALSE(rowWith(won["user"]["triggered_tutorial"], "tutorial_id", 1200).isNull());

    const Json enhanced =
        player.post("unit/enhance", {{"target", text(leader)}, {"material", text(material)}, {"tutorial", "1"}});
    EXPECT_EQ(stepOf(enhanced), 5000);
    const Json morphed = player.post(
        "unit/morph", {{"base_user_unit_id", text(leader)}, {"is_in_squad", "1"}, {"client_data_ver", text(version)}});
    EXPECT_EQ(stepOf(morphed), 6000);

    const Json summoned = player.post("shop/summon", {{"gacha_item_id", "101"}});
    EXPECT_EQ(stepOf(summoned), 7000);
    const auto obtained = [](const Json& unit) { return unit["obtained"].asString(); };
    // The answer's unit list is searched for the latest obtained text. That unit must be the first
    // one the summon names, and its row id is needed for the swap below.
    const Json newest = std::ranges::max(summoned["user_unit"], {}, obtained);
    EXPECT_EQ(newest["unit_id"], summoned["unit_ids"].at(0));

    const Json swapped = player.post("deck/unit", {{"deckId", text(squad["id"])},
                                                   {"deckOrder", "0"},
                                                   {"userUnitId", text(newest["id"])},
                                                   {"userUnitOrder", "1"}});
    EXPECT_EQ(stepOf(swapped), 8000);
    EXPECT_EQ(swapped["deck"][text(squad["id"])]["deck_units"].size(), 3u);

    // The last step cannot be claimed yet at 8000. After the attempt on stage 101 has brought
    // 9000, the same request is accepted.
    EXPECT_TRUE(player.tryPost("mydata/forced_tutorial", {{"step", "99999"}}).refused());
    EXPECT_FALSE(player.get("quest/ally", {{"stage_id", "101"}}).empty());
    EXPECT_EQ(stepOf(player.attempt(101).data()), 9000);
    // Sending the final step twice must give the same result, and that step names itself as the
    // next one.
    for (int repeat = 0; repeat < 2; ++repeat)
        EXPECT_EQ(stepOf(player.post("mydata/forced_tutorial", {{"step", "99999"}})), 99999);
    EXPECT_EQ(player.user()["tutorial_step_map"]["99999"]["next_step"], 99999);
}

INSTANTIATE_TEST_SUITE_P(EveryLeader, NewPlayerRoad, testing::Values(110, 114, 118, 122, 126));

using Accounts = ServerTest;

TEST_F(Accounts, RegistrationCanBeRepeatedButNotTakenOver)
{
    const ApiClient client = stranger();
    const Json first = client.post("access/register", client.identity("device", "secret", "アダ・ラブレース!"));
    // Repeating a registration with the same password returns the first answer unchanged, and the
    // new name is ignored. With another password it is refused.
    EXPECT_EQ(client.post("access/register", client.identity("device", "secret", "Other")), first);
    // The name has 9 characters but takes 25 bytes in UTF-8. It is accepted while the ten letters
    // in the next test are not, so length is counted in characters.
    EXPECT_EQ(client.get("mydata/user")["name"], "アダ・ラブレース!");
    EXPECT_TRUE(client.tryPost("access/register", client.identity("device", "guess", "Thief")).refused());
    // The password must not appear in readable form anywhere in the stored rows.
    EXPECT_EQ(storedRows().find("secret"), std::string::npos);
}

TEST_F(Accounts, ARefusedNameIsASuccessWithAnotherAction)
{
    const ApiClient client = stranger();
    for (const char* name : {"", "   ", "TenLetters", "two\nlines"}) {
        // A bad name is not a refusal to the client: the call succeeds, and the action and message
        // carry the reason.
        const Json answer = client.post("access/register", client.identity("device", "secret", name));
        EXPECT_EQ(answer["action"], "invalid_name") << name;
        EXPECT_NE(answer["message"].asString(), "");
    }
    // A uid of 0 means that no account was created for the device.
    EXPECT_EQ(controls().uidOf("device"), 0);
}

TEST_F(Accounts, AnExpiredSessionIsRenewedWithoutASignature)
{
    const Player player = newPlayer();
    // Holds the uuid and password but no signature, which is enough for a login to an existing
    // account.
    const Params unsignedLogIn{{"uuid", player.uuid}, {"uupw", player.password}};
    controls().expireSessions();
    EXPECT_EQ(player.tryGet("mydata/user").status, 401);
    player.post("access/login", unsignedLogIn);
    // The renewed session has to outlive a restart of the server, but not 31 days on the clock.
    restart();
    EXPECT_EQ(player.user()["uid"], player.uid);
    controls().setTime(kStart + 31 * kSecondsPerDay);
    EXPECT_EQ(player.tryGet("mydata/user").status, 401);
}

TEST_F(Accounts, OldClientsMustUpdateAndNewOnesGoToStaging)
{
    const Player player = newPlayer();
    const Params identity = player.identity(player.uuid, player.password);
    controls().setClientVersion(ClientVersion::TooOld);
    EXPECT_NE(player.post("access/login", identity)["update_url"].asString(), "");

    controls().setClientVersion(ClientVersion::TooNew);
    controls().actAsStaging();
    EXPECT_EQ(player.tryPost("access/login", identity).data()["version_action"], "client_version_too_new");
    // This client takes its address from the staging setting. The same identity is let in there,
    // and the count below shows that one request arrived.
    EXPECT_TRUE(ApiClient(server_->settingsFile(), "staging_api_host").tryPost("access/login", identity).succeeded());
    EXPECT_EQ(controls().stagingRequestCount(), 1);
}

TEST_F(Accounts, MaintenanceClosesAllButItsOwnQuestion)
{
    const Player player = newPlayer();
    controls().setMaintenance(true);
    EXPECT_EQ(player.tryGet("mydata/user").status, 503);
    EXPECT_EQ(player.tryPost("access/login", player.identity(player.uuid, player.password)).status, 503);
    // The maintenance question is still answered during maintenance, where other paths give 503.
    // It is refused while maintenance lasts and succeeds once it is over.
    EXPECT_TRUE(player.tryGet("maintenance/active").refused());
    controls().setMaintenance(false);
    EXPECT_TRUE(player.tryGet("maintenance/active").succeeded());
}

TEST_F(Accounts, EnergyReturnsAPointEveryThreeMinutesAndIsNotBankedWhileFull)
{
    const Player player = newPlayer();
    const int full = player.user()["stamina_max"].asInt();
    const int cost = world().stages.at(101).energy;
    // Energy stays full for 1000 seconds before it is spent. If that time were banked, the first
    // point would arrive after 80 seconds, as 1000 is five times 180 and 100 more.
    const Time spent = kStart + 1000;
    controls().setTime(spent);
    player.attempt(101);
    // A point takes 180 seconds: none at 179, one at 180 and still one at 359. After 99999 seconds
    // the value stops at the maximum.
    for (const auto& [seconds, energy] :
         {std::pair{179, full - cost}, {180, full - cost + 1}, {359, full - cost + 1}, {99999, full}}) {
        controls().setTime(spent + seconds);
        EXPECT_EQ(player.user()["stamina"], energy) << seconds;
    }
    // Spending part-way to the next point keeps the time already waited.
    controls().setTime(spent + 200);
    // At 200 seconds one point has returned and 20 seconds count towards the next, so the stored
    // time is 180 and not 200. The clock was turned back from 99999, so the readings above must
    // not have stored anything.
    EXPECT_EQ(player.attempt(101).data()["user"]["stamina_updated"], spent + 180);
}

TEST_F(Accounts, LoginDaysCountOnceADayAndTheStreakBreaks)
{
    const Player player = newPlayer({.loggedInToday = false, .credits = 0});
    // Days count from kStart, so visit(0) is the first day and visit(7) the eighth.
    const auto visit = [&](Time day) {
        controls().setTime(kStart + day * kSecondsPerDay);
        return player.get("mydata/daily_login_info");
    };
    const int firstDayCredits = world().loginRewards.front().credits;
    EXPECT_EQ(visit(0)["action"], "received_consecutive_login_reward");
    EXPECT_EQ(visit(0)["action"], "no_login_reward");
    EXPECT_EQ(player.user()["credit"], firstDayCredits);

    for (Time day = 1; day < 7; ++day)
        visit(day);
    const int creditsAfterAWeek = player.user()["credit"].asInt();
    // The streak goes on to 8 while the rewards start over after seven days, so this visit pays
    // the first day's credits again.
    const Json eighth = visit(7);
    EXPECT_EQ(eighth["consecutive_login_counter"], 8);
    EXPECT_EQ(eighth["user"]["credit"], creditsAfterAWeek + firstDayCredits);
    EXPECT_EQ(eighth["user_goals"].size(), 2u);

    // Day 8 is left out. The streak falls back to 1, while the total goes from 8 to 9 because it
    // counts days with a login.
    const Json afterAGap = visit(9);
    EXPECT_EQ(afterAGap["consecutive_login_counter"], 1);
    EXPECT_EQ(afterAGap["cumulative_login_counter"], 9);
}

} // namespace
} // namespace server
