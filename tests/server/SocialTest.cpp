/*
 * Plays out the dealings between accounts: friend requests, the world's residents, gifts and
 * invite codes. Players act over the API, and the effect is often read from the other side's
 * lists, since both must agree on a friendship. Requests and gifts are named by ids found in their
 * receiver's own lists, so the helpers look them up there first.
 */
#include "server/rules/Friends.h"
#include "server/rules/Profile.h"
#include "tests/server/ServerTest.h"

#include <Poco/String.h>

namespace server {
namespace {

using Social = ServerTest;

constexpr int kFirstRequestGoal = 61;
constexpr int kFirstFriendGoal = 66;

Params invitationOf(int uid)
{
    return {{"invitee_uid", text(uid)}};
}

/// The answer to the request that `senderUid` sent the player.
Params responseTo(int senderUid, const Player& player, const char* response)
{
    // The id comes from the receiver's list, where a request stands only until it is answered, so
    // build these parameters while it is pending.
    const Json request = rowWith(player.get("friend/friends")["request"], "uid", senderUid);
    return {{"friend_invite_id", text(request["invite_idx"])}, {"response", response}};
}

bool lists(const Player& player, const char* list, int uid)
{
    return !rowWith(player.get("friend/friends")[list], "uid", uid).isNull();
}

bool hasReached(const Json& goals, int goalId)
{
    return !rowWith(goals, "goal_id", goalId).isNull();
}

Json gifts(const Player& player)
{
    return player.get("delivery/deliveries")["delivery"];
}

Params giftOf(const Json& id, const char* locked = "0")
{
    return {{"gift_item_id", text(id)}, {"locked", locked}};
}

TEST_F(Social, AFriendshipFromSearchToItsEnd)
{
    const Player ann = newPlayer();
    const Player bob = newPlayer({.name = "Bob", .leaderUnitId = 118});
    // "%" matches anything in an SQL LIKE pattern and must find nobody here, while an invite id in
    // lower case must still find its owner.
    EXPECT_EQ(ann.get("friend/search", {{"invite_id", "%"}})["action"], "not_match_invite_id");
    const Json found = ann.get("friend/search", {{"invite_id", Poco::toLower(bob.inviteId)}})["user"];
    EXPECT_EQ(found["name"], "Bob");
    EXPECT_EQ(found["user_unit"]["unit_id"], 118);

    EXPECT_TRUE(hasReached(ann.post("friend/send_invite", invitationOf(bob.uid))["user_goal"], kFirstRequestGoal));
    // Someone already asked, the sender herself, and an id that nobody has.
    for (int uid : {bob.uid, ann.uid, 987'654})
        EXPECT_TRUE(ann.tryPost("friend/send_invite", invitationOf(uid)).refused()) << uid;
    // Kept for use three times: the sender may not give this answer, the receiver may, and it does
    // not bring the friendship back once that has ended.
    const Params acceptance = responseTo(ann.uid, bob, "accepted");
    EXPECT_TRUE(ann.tryPost("friend/respond_invite", acceptance).refused());
    EXPECT_FALSE(lists(ann, "friend", bob.uid));

    EXPECT_TRUE(hasReached(bob.post("friend/respond_invite", acceptance)["user_goal"], kFirstFriendGoal));
    EXPECT_TRUE(hasReached(ann.get("goal/user_goal"), kFirstFriendGoal));
    EXPECT_TRUE(lists(ann, "friend", bob.uid) && lists(bob, "friend", ann.uid));
    EXPECT_TRUE(bob.tryPost("friend/send_invite", invitationOf(ann.uid)).refused());

    ann.post("friend/unfriend", {{"friend_uid", text(bob.uid)}});
    EXPECT_TRUE(bob.tryPost("friend/respond_invite", acceptance).refused());
    EXPECT_FALSE(lists(ann, "friend", bob.uid) || lists(bob, "friend", ann.uid));
}

TEST_F(Social, RequestsCanBeDeclinedOrCross)
{
    const Player ann = newPlayer();
    const Player bob = newPlayer();
    ann.post("friend/send_invite", invitationOf(bob.uid));
    bob.post("friend/respond_invite", responseTo(ann.uid, bob, "declined"));
    EXPECT_FALSE(lists(bob, "request", ann.uid) || lists(bob, "friend", ann.uid));

    ann.post("friend/send_invite", invitationOf(bob.uid));
    // This clears the requests Ann received, not those she sent. Her second request to Bob is
    // still open, so his own meets it and makes them friends at once, with nothing left to answer.
    EXPECT_TRUE(ann.post("friend/decline_all")["request"].empty());
    bob.post("friend/send_invite", invitationOf(ann.uid));
    EXPECT_TRUE(lists(ann, "friend", bob.uid));
    EXPECT_FALSE(lists(bob, "request", ann.uid));
}

TEST_F(Social, AFullListTakesNoFriendFromEitherSide)
{
    const Player popular = newPlayer();
    const Player asked = newPlayer();
    const Player asking = newPlayer();
    // Sent while there is still room, because a player with a full list may not send requests
    // either. The fans are then added directly through the rules, up to friendCapacity.
    popular.post("friend/send_invite", invitationOf(asked.uid));
    controls().edit(popular.uid, [](const Context& ctx) {
        for (int place = 0; place < friendCapacity(ctx); ++place)
            makeFriends(ctx, createPlayer(ctx, "Fan"));
    });

    EXPECT_TRUE(asked.tryPost("friend/respond_invite", responseTo(popular.uid, asked, "accepted")).refused());
    EXPECT_TRUE(lists(asked, "request", popular.uid));
    EXPECT_TRUE(asking.tryPost("friend/send_invite", invitationOf(popular.uid)).refused());
    EXPECT_TRUE(popular.tryPost("friend/send_invite", invitationOf(asking.uid)).refused());
}

TEST_F(Social, ResidentsGreetAcceptAtOnceAndSettleOnlyOnce)
{
    // Taken before any player is added: the second start must find the residents already settled
    // and leave the same rows.
    const std::string settled = storedRows();
    restart();
    EXPECT_EQ(storedRows(), settled);

    const Player player = newPlayer();
    EXPECT_FALSE(player.get("friend/friends")["request"].empty());
    for (const Resident& resident : world().residents) {
        const Json card = player.get("friend/search", {{"invite_id", resident.inviteId}})["user"];
        EXPECT_EQ(card["level"], resident.level);
        EXPECT_EQ(card["user_unit"]["unit_level"], resident.unitLevel);
        player.post("friend/send_invite", invitationOf(card["uid"].asInt()));
    }
    EXPECT_EQ(player.get("friend/friends")["friend"].size(), world().residents.size());
    // The player's own requests also settled the greetings that residents had sent, so none is
    // left to answer.
    EXPECT_TRUE(player.get("friend/friends")["request"].empty());
}

TEST_F(Social, AGiftIsClaimedOnceAndKeptUntilThen)
{
    const Player player = newPlayer({.prism = 0});
    const Player other = newPlayer();
    const Json id = rowWith(gifts(player), "game_reward_id", World::prismItemId)["id"];
    // Asks the server anew at each call. The status goes from 1 through 2, once seen, to 3, once
    // claimed.
    const auto status = [&] { return rowWith(gifts(player), "id", id)["delivery_status"]; };
    // Marking as seen passes over ids of another's gift or of none, while locking another's gift
    // is refused.
    other.post("delivery/seen", {{"gift_item_id", idList({id.asInt(), 987'654})}});
    EXPECT_TRUE(other.tryPost("delivery/lock", giftOf(id, "1")).refused());
    EXPECT_EQ(status(), 1);
    player.post("delivery/seen", giftOf(id));
    EXPECT_TRUE(player.tryPost("delivery/delete", giftOf(id)).refused());
    EXPECT_EQ(status(), 2);

    EXPECT_EQ(player.post("delivery/claim", giftOf(id))["user_stat"]["wallet_point"], 15);
    // The gift box reports what was opened only as it closes, which may be after the claim.
    player.post("delivery/seen", giftOf(id));
    EXPECT_EQ(status(), 3);
    EXPECT_TRUE(player.tryPost("delivery/claim", giftOf(id)).refused());

    player.post("delivery/lock", giftOf(id, "1"));
    EXPECT_TRUE(player.tryPost("delivery/delete", giftOf(id)).refused());
    // Two gifts are in the box. The claimed one is locked, so both stay at first; once unlocked it
    // goes, and the unclaimed one is left.
    EXPECT_EQ(player.post("delivery/delete_all")["delivery"].size(), 2u);
    player.post("delivery/lock", giftOf(id, "0"));
    EXPECT_EQ(player.post("delivery/delete_all")["delivery"].size(), 1u);
}

TEST_F(Social, AGiftOfUnitsWaitsForRoom)
{
    // The limit of 4 leaves no room for the gift until the inventory is expanded. Starting without
    // credits, the 3000 at the end show that the refused claim had not paid them in advance.
    const Player player = newPlayer({.credits = 0, .maxUnit = 4});
    const Params kit = giftOf(rowWith(gifts(player), "title", "From the quartermaster")["id"]);
    EXPECT_TRUE(player.tryPost("delivery/claim", kit).refused());
    player.post("shop/expand_inventory");
    const Json answer = player.post("delivery/claim", kit);
    EXPECT_EQ(answer["unit"].size(), 5u);
    EXPECT_EQ(answer["user_stat"]["credit"], 3000);
}

TEST_F(Social, AnInviteCodeRewardsEachNewcomerOnceAndItsOwnerUpToALimit)
{
    const InviteCampaign& campaign = *world().campaigns.begin();
    const Player host = newPlayer();
    const std::size_t welcomeGifts = gifts(host).size();
    const std::string code = campaign.codePrefix + "-" + host.inviteId;
    EXPECT_TRUE(host.tryPost("invite/redeem_invite", {{"invite_code", code}}).refused());

    const Player guest = newPlayer();
    // No prefix, an unknown prefix, no invite id, and an invite id with one character too many.
    for (const std::string& wrong : {host.inviteId, "XYZ-" + host.inviteId, campaign.codePrefix + "-", code + "0"})
        EXPECT_TRUE(guest.tryPost("invite/redeem_invite", {{"invite_code", wrong}}).refused()) << wrong;
    const Json answer = guest.post("invite/redeem_invite", {{"invite_code", code}});
    EXPECT_EQ(answer["delivery"].at(0)["title"], campaign.inviteeGift.title);
    EXPECT_EQ(answer["invited_history"], guest.get("data/user_master")["invite"]["invited_histories"].at(0));
    EXPECT_TRUE(guest.tryPost("invite/redeem_invite", {{"invite_code", campaign.codePrefix + "-JUNIPER1"}}).refused());

    // The guest was the first, so this loop brings one newcomer more than the host is rewarded
    // for, and the gifts must still stop at the limit. Going through the controls spares each
    // newcomer a login.
    for (int more = 0; more < campaign.maxRewardedInvites; ++more)
        controls().call(controls().createAccount().uid, Method::Post, "invite/redeem_invite", {{"invite_code", code}});
    EXPECT_EQ(gifts(host).size(), welcomeGifts + campaign.maxRewardedInvites);
}

} // namespace
} // namespace server
