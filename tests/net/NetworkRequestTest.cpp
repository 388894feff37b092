/*
 * Sends requests through `NetworkRequest` to a scripted server and compares what arrives,
 * character by character, with what is expected. One table pairs calls with their wire text and
 * says whether the answer comes before the call returns. The first test walks the table with
 * successful answers, the second runs the same table against failing ones and reads the log, and
 * the last shows that a bad argument sends nothing. A call that is not immediate is answered only
 * while `settle` turns frames, so the checks come after it.
 */
#include "net/NetworkRequest.h"

#include "data/coop/RoomData.h"
#include "engine/core/Workers.h"
#include "tests/net/NetTest.h"

namespace {

using Requests = NetTest;

// One call with the request it must produce. `call` takes the callback as a parameter, so that one
// test can count replies with it while the other ignores them.
struct Row {
    std::function<void(const ServerCallback&)> call;
    /// What reaches the server, without the API root.
    std::string wire;
    /// Whether the row's call is answered before it returns.
    bool immediate = false;
};

// `call` is pasted behind `NetworkRequest::`, so a row must write `done`, the lambda's parameter,
// where the callback belongs. Commas in a list such as `{2, 3}` do not split the macro's
// arguments, because they stand inside the call's own parentheses. `immediate` keeps its default
// of false.
#define QUEUED(call, wire)                                                                                             \
    Row                                                                                                                \
    {                                                                                                                  \
        [](const ServerCallback& done) { NetworkRequest::call; }, wire                                                 \
    }
// The same row with `immediate` set. It is stated by hand because the arguments don't settle it:
// `postContinue(done)` is answered at once without a trailing `true`, while `getQuestAlly(1, done,
// true)` is queued in spite of it.
#define AT_ONCE(call, wire)                                                                                            \
    Row                                                                                                                \
    {                                                                                                                  \
        [](const ServerCallback& done) { NetworkRequest::call; }, wire, true                                           \
    }

// Parameters stand in alphabetical order, after a `?` for GET and in the body for POST, which the
// recorded line joins on with a space. Values are percent-encoded, so "5,6" becomes `5%2C6` and a
// space `%20`, while `~-._` stay as they are. Booleans travel as 1 and 0, and an empty list as
// `material=`. The two squad calls treat a missing id differently: `postSquadUnit` with id 0
// leaves `deckId` out, but `deleteSquad` with -1 sends `deckId=0`.
std::vector<Row> everyRequest()
{
    // clang-format off
    return {
        AT_ONCE(loginSync(done, true), "POST access/login app_version=1.25&os_type=android"
                "&signature=c254fe692db298cb8a5efcab9492b978e694bcba&uuid=the-uuid&uupw=the-password"),
        QUEUED(createAccount("id", "pw", "Zoë &=+~-._", 110, done), "POST access/register app_version=1.25"
               "&name=Zo%C3%AB%20%26%3D%2B~-._&os_type=android&signature=9a4722a6f7edc5936aeca5d8af57d3e271f6b33b"
               "&unit_id=110&uuid=id&uupw=pw"),
        AT_ONCE(getUser(done, true), "GET mydata/user"),
        AT_ONCE(getDailyLoginInfo(done, true), "GET mydata/daily_login_info"),
        AT_ONCE(postSquadOrderInUse(5, done, true), "POST mydata/deck deckOrder=5"),
        QUEUED(postUserRate(true, done), "POST mydata/user_rate rate_later=1"),
        AT_ONCE(postForcedTutorialStepCompletion(9, done, true), "POST mydata/forced_tutorial step=9"),
        AT_ONCE(postTriggeredTutorialStepCompletion(8, done, true), "POST mydata/triggered_tutorial tutorial_id=8"),
        AT_ONCE(getVersion(done, true), "GET data/version"),
        AT_ONCE(getMaster(3, done, true), "GET data/master?version=3"),
        AT_ONCE(getUserMaster(done, true), "GET data/user_master"),
        AT_ONCE(getServerTime(done, true), "GET data/server_time"),
        QUEUED(getMaintenance(done), "GET maintenance/active"),
        QUEUED(getNews(done), "GET news/articles"),
        QUEUED(postTrackingQuestStage(1, "m", "r", 2, "w", 3, 4, "5,6", done), "POST tracking/quest_stage battle_id=2"
               "&continues=4&quest_mode=m&room_type=r&stage_id=1&total_turns=3&user_unit_ids=5%2C6&win_or_lose=w"),

        AT_ONCE(getUserUnit(done, true), "GET unit/unitmap"),
        AT_ONCE(getUserUnitCollection(done, true), "GET unit/unit_collection"),
        AT_ONCE(getSquad(done, true), "GET deck/units"),
        AT_ONCE(postSquadUnit(1, 2, 3, 4, done, true),
                "POST deck/unit deckId=1&deckOrder=2&userUnitId=3&userUnitOrder=4"),
        QUEUED(postSquadUnit(0, 2, -1, 4, done), "POST deck/unit deckOrder=2&userUnitId=-1&userUnitOrder=4"),
        AT_ONCE(deleteSquad(2, done, true), "POST deck/delete deckId=2"),
        QUEUED(deleteSquad(-1, done), "POST deck/delete deckId=0"),
        AT_ONCE(postUnitEnhancement(1, {2, 3}, true, done, true),
                "POST unit/enhance material=2%2C3&target=1&tutorial=1"),
        QUEUED(postUnitEnhancement(1, {}, false, done), "POST unit/enhance material=&target=1&tutorial=0"),
        AT_ONCE(postUnitDisposal({1, 2}, done, true), "POST unit/sell user_unit_id=1%2C2"),
        QUEUED(postUnitResetNew({1}, done), "POST unit/reset_new user_unit_id=1"),
        QUEUED(postUnitUpdateLockStatus(4, true, done), "POST unit/update_lock lock_status=1&user_unit_id=4"),
        AT_ONCE(postUnitMorph(4, true, done, true),
                "POST unit/morph base_user_unit_id=4&client_data_ver=0&is_in_squad=1"),
        AT_ONCE(getUserItem(done, true), "GET item/user_item"),
        AT_ONCE(postMorphMaterialUpgrade(2, done, true), "POST item/upgrade_morph_material base_material=2"),
        QUEUED(getUserGoal(done), "GET goal/user_goal"),
        QUEUED(postUserGoal(3, done), "POST goal/user_goal goal_id=3"),

        AT_ONCE(getUserQuest(done, true), "GET quest/user_quest"),
        AT_ONCE(getUserQuestAlly(done, true), "GET quest/user_quest_ally"),
        AT_ONCE(postQuestEventUnlock(2, done, true), "POST quest/unlock_event type=2"),
        AT_ONCE(getQuestBattle(1, "2,3", done, true), "GET quest/stage_battle?stage_id=1&uids=2%2C3"),
        QUEUED(getQuestAlly(1, done, true), "GET quest/ally?stage_id=1"),
        AT_ONCE(postQuestAttempt(1, "m", done, true), "POST quest/stage_attempt quest_mode=m&stage_id=1"),
        AT_ONCE(postQuestAttemptWithoutStamina(1, 2, done, true),
                "POST quest/stage_attempt_without_stamina host_uid=2&stage_id=1"),
        QUEUED(postQuestStageHost(2, "m", done), "POST quest/stage_host host_uid=2&quest_mode=m"),
        AT_ONCE(postQuestComplete(1, "m", "2", "3", -1, "4", done, true), "POST quest/stage_complete "
                "mini_game_game_item_ids=2&mini_game_quantities=3&quest_mode=m&speed_clear=-1&stage_id=1"
                "&user_unit_ids=4"),
        AT_ONCE(postContinue(done), "POST quest/continue"),
        QUEUED(getLobby("AB", done), "GET multiplayer/lobby?password=AB"),
        QUEUED(postLobby(1, RoomType::Public, done), "POST multiplayer/lobby game_type=2&stage_id=1"),
        QUEUED(postJoinPrivate("AB", done), "POST multiplayer/join_private password=AB"),
        QUEUED(postJoinPublic(done), "POST multiplayer/join_public"),
        QUEUED(postCloseLobby("r", done), "POST multiplayer/close_lobby room=r"),

        QUEUED(postSummon(1, done), "POST shop/summon gacha_item_id=1"),
        QUEUED(postStaminaRecover(done), "POST shop/stamina_recover"),
        QUEUED(postExpandInventory(done), "POST shop/expand_inventory"),
        QUEUED(postLimitedTimePurchase(1, done), "POST shop/limited_time_purchase sale_item_id=1"),
        QUEUED(postLimitedTimeViewed(1, done), "POST shop/limited_time_viewed sale_item_id=1"),
        QUEUED(postSaleItemPurchase(1, done), "POST shop/sale_item_purchase sale_item_id=1"),
        QUEUED(postStartLimitedTimePurchaseRealMoney(1, done),
               "POST shop/start_limited_time_purchase_real_money sale_item_id=1"),
        QUEUED(postEndLimitedTimePurchaseRealMoney(1, "cancel", done),
               "POST shop/end_limited_time_purchase_real_money real_money_order_status=cancel&sale_item_id=1"),
        QUEUED(postStartSaleItemPurchaseRealMoney(1, done),
               "POST shop/start_sale_item_real_money_purchase sale_item_id=1"),
        QUEUED(postEndSaleItemPurchaseRealMoney(1, "fail", done),
               "POST shop/end_sale_item_real_money_purchase real_money_order_status=fail&sale_item_id=1"),
        AT_ONCE(postPurchaseFulfillGoogle("n", "p", "{}", "s", "t", done, true), "POST purchase/fulfill "
                "json_data=%7B%7D&package_name=n&product_id=p&signature=s&store=google&transaction_id=t"),
        AT_ONCE(postPurchaseFulfillApple("p", "r", "t", done, true),
                "POST purchase/fulfill product_id=p&receipt=r&store=apple&transaction_id=t"),

        QUEUED(getFriends(done), "GET friend/friends"),
        QUEUED(getSearchFriend("A B", done), "GET friend/search?invite_id=A%20B"),
        AT_ONCE(postInviteFriend(1, done, true), "POST friend/send_invite invitee_uid=1"),
        AT_ONCE(postRespondInvite(1, "r", done, true), "POST friend/respond_invite friend_invite_id=1&response=r"),
        AT_ONCE(postInviteDeclineAll(done, true), "POST friend/decline_all"),
        AT_ONCE(postUnfriend(1, done, true), "POST friend/unfriend friend_uid=1"),
        QUEUED(getGiftbox(done), "GET delivery/deliveries"),
        QUEUED(postClaimGift(1, done), "POST delivery/claim gift_item_id=1"),
        QUEUED(postSeenGift({1, 2}, done), "POST delivery/seen gift_item_id=1%2C2"),
        QUEUED(postLockGift(1, false, done), "POST delivery/lock gift_item_id=1&locked=0"),
        QUEUED(postDeleteGift(1, done), "POST delivery/delete gift_item_id=1"),
        QUEUED(postDeleteAllGift(done), "POST delivery/delete_all"),
        QUEUED(getInvites(done), "GET invite/invites"),
        QUEUED(getInvitedHistories(done), "GET invite/invited_histories"),
        QUEUED(postRedeemInvite("C", done), "POST invite/redeem_invite invite_code=C"),
    };
    // clang-format on
}

// Runs the rows one at a time against the server's default success answer, so that the newest
// recorded line belongs to the row in hand.
TEST_F(Requests, EachPutsItsMethodPathAndParametersOnTheWire)
{
    // A copy, since the last check edits `wire` in place.
    for (Row row : everyRequest()) {
        // Names the row in a failure's output, as all rows share the same checks.
        SCOPED_TRACE(row.wire);
        Reply reply;
        row.call(reply.callback());
        // Read before a frame is turned: an immediate row must have been answered inside the call,
        // and a queued one must not have been.
        EXPECT_EQ(reply.count, row.immediate ? 1 : 0);
        settle();
        // Still exactly one: a queued reply has arrived by now, and an immediate one is not
        // delivered a second time.
        EXPECT_EQ(reply.count, 1);
        // Puts the API root behind the first space, so "GET data/version" is compared as "GET
        // /web/api/data/version". `insert` changes the row's own text and returns it.
        EXPECT_EQ(web.lines().back(), row.wire.insert(row.wire.find(' ') + 1, "/web/api/"));
    }
}

// Lets the whole table fail and searches the log for values that must stay out of it.
TEST_F(Requests, FailuresLogNoSecrets)
{
    const auto rows = everyRequest();
    // One answer for each row and one for the extra lobby call below, which would otherwise get
    // the default 200. `{500}` sets only the status, so the body still claims success.
    web.script(std::vector<ScriptedSite::Answer>(rows.size() + 1, {500}));
    const auto ignore = [](Success*, Error*) {};
    // Capturing starts ahead of the calls because the immediate rows fail, and may log, before
    // they return.
    testing::internal::CaptureStderr();
    for (const Row& row : rows)
        row.call(ignore);
    // The table's own lobby password, "AB", is so short that it could turn up in a log by chance;
    // this one is distinctive enough to search for.
    NetworkRequest::getLobby("PASS5", ignore);
    // Queued requests get their failure only while frames turn, so the capture must not end before
    // this.
    settle();

    const std::string log = testing::internal::GetCapturedStderr();
    // Proves that failures are logged at all. With an empty log the checks below would pass
    // without showing anything.
    EXPECT_THAT(log, testing::HasSubstr("failed to load master"));
    for (const char* secret : {"the-password", kAccountKey.c_str(), "PASS5"})
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
}

// Orders -1 and 6 are refused on the client, while the table above shows 5 going out. The caller
// hears nothing: the callback gets neither a success nor an error.
TEST_F(Requests, ASquadOrderOutOfRangeIsNotSent)
{
    Reply reply;
    NetworkRequest::postSquadOrderInUse(-1, reply.callback());
    NetworkRequest::postSquadOrderInUse(6, reply.callback());
    // Gives a request that was queued by mistake the time to reach the server; without it the
    // empty list would prove little.
    settle();
    EXPECT_EQ(reply.count, 0);
    EXPECT_TRUE(web.requests().empty());
}

} // namespace
