/*
 * Takes the friend, gift box and invite managers through their requests and checks the lists they
 * hold afterwards. Other players are accounts created straight on the server, and the tests log in
 * as one player throughout. A step is often repeated on purpose, because a second invite, claim or
 * redemption must be answered differently from the first.
 */
#include "data/social/FriendManager.h"
#include "data/social/GiftboxManager.h"
#include "data/social/InviteManager.h"
#include "tests/requests/RequestTest.h"

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

using SocialRequests = RequestTest;

TEST_F(SocialRequests, FriendsAreFoundInvitedAcceptedDeclinedAndDropped)
{
    constexpr int kShadowLeader = 126;
    start();
    FriendManager& friends = friendManager();
    const auto sync = [&] { EXPECT_THAT(ask(friends, &FriendManager::syncFriends), Succeeded()); };
    const server::Account other = game.server().createAccount({.name = "Wren", .leaderUnitId = kShadowLeader});

    // The search status tells whether the request worked, not whether somebody was found. A miss
    // succeeds as well and leaves a result with uid -1, so the uid is what has to be checked.
    EXPECT_THAT(ask(friends, &FriendManager::searchFriend, other.inviteId), Succeeded());
    const FriendInfo found = friends.getSearchResult();
    EXPECT_EQ(std::tuple(found.uid, found.name, found.leaderUnit.unitId), std::tuple(other.uid, "Wren", kShadowLeader));
    EXPECT_THAT(ask(friends, &FriendManager::searchFriend, "NOBODY"), Succeeded());
    EXPECT_EQ(friends.getSearchResult().uid, -1);

    EXPECT_EQ(ask(friends, &FriendManager::sendInvite, other.uid).status.action,
              FriendManager::SEND_INVITE_ACTION_INVITED);
    // Inviting the same player again is no error. The action changes from INVITED to INVITING.
    EXPECT_EQ(ask(friends, &FriendManager::sendInvite, other.uid).status.action,
              FriendManager::SEND_INVITE_ACTION_INVITING);
    // Looks at the receiving account on the server, where the newest request must carry our uid.
    EXPECT_EQ(game.server().playerData(other.uid)["friend"]["request"].elements().back()["uid"], game.uid());

    // Two requests are already waiting for a new account. One is accepted and declineAll clears
    // the other, so just the first sender ends up as a friend.
    ASSERT_EQ(friends.getRequests().size(), 2u);
    const FriendInfo greeter = friends.getRequests().front();
    EXPECT_THAT(ask(friends, &FriendManager::respondInvite, greeter.inviteIdx, FriendManager::INVITE_ACCEPTED),
                Succeeded());
    EXPECT_THAT(ask(friends, &FriendManager::declineAll), Succeeded());
    // The lists are fetched again before they are compared, so they show what the server stored.
    sync();
    EXPECT_THAT(friends.getFriends(), ElementsAre(Field(&FriendInfo::uid, greeter.uid)));
    EXPECT_THAT(friends.getRequests(), IsEmpty());

    EXPECT_THAT(ask(friends, &FriendManager::unFriend, greeter.uid), Succeeded());
    sync();
    EXPECT_FALSE(friends.isFriend(greeter.uid));
}

TEST_F(SocialRequests, GiftsAreSeenClaimedAndDeleted)
{
    constexpr int kSeen = 2;
    start({.prism = 0});
    GiftboxManager& box = giftboxManager();
    // This is a copy, so the ids stay usable while the manager's own list changes below.
    const std::vector<GiftItem> gifts = box.getGiftboxItems();
    ASSERT_EQ(gifts.size(), 2u);
    // The id 9999 stands for a gift that is not in the box. It must be passed over without failing
    // the request for the other two.
    EXPECT_THAT(ask(box, &GiftboxManager::seenGiftItem, std::vector{gifts[0].id, gifts[1].id, 9999}), Succeeded());
    EXPECT_THAT(box.getGiftboxItems(), Each(Field(&GiftItem::deliveryStatus, kSeen)));

    const int owned = unitManager().getUserUnitsCount();
    for (const GiftItem& gift : gifts)
        EXPECT_THAT(ask(box, &GiftboxManager::claimGiftItem, gift.id), Succeeded());
    EXPECT_THAT(ask(box, &GiftboxManager::claimGiftItem, gifts[0].id),
                RefusedWith("You have already claimed that gift."));
    // The wallet started at 0, so 15 Prisms and one unit are what the two gifts hold together. The
    // refused repeat added nothing.
    EXPECT_EQ(std::pair(profile().walletPoint, unitManager().getUserUnitsCount()), std::pair(15, owned + 1));

    EXPECT_THAT(ask(box, &GiftboxManager::deleteGiftItem, gifts[0].id), Succeeded());
    // Deleting one gift leaves the other in place, although that one has been claimed too.
    EXPECT_THAT(box.getGiftboxItems(), ElementsAre(Field(&GiftItem::id, gifts[1].id)));
    EXPECT_THAT(ask(box, &GiftboxManager::deleteAllGiftItem), Succeeded());
    EXPECT_THAT(box.getGiftboxItems(), IsEmpty());
}

TEST_F(SocialRequests, AnInviteCodeAsTheGameWritesItIsRedeemedOnce)
{
    start();
    InviteManager& invites = inviteManager();
    const InviteData campaign = invites.getActiveInvite();
    // Builds the code with the client's own generator, so the server has to understand the prefix
    // and the form the game shows to players.
    const auto redeem = [&](const std::string& inviteId) {
        return ask(invites, &InviteManager::redeemInvite, invites.generateInviteCode(campaign.codePrefix, inviteId));
    };
    const server::Account inviter = game.server().createAccount();
    // The refusal must not use up the player's one redemption, since the next code is still
    // accepted.
    EXPECT_THAT(redeem(profile().inviteId), RefusedWith("You cannot redeem your own invite code."));
    EXPECT_THAT(redeem(inviter.inviteId), Succeeded());
    // FieldsAre compares members in the order they are declared: the inviter, the player who
    // redeemed, then the campaign.
    EXPECT_THAT(invites.getInvitedHistoryByInviteId(campaign.id),
                testing::FieldsAre(inviter.uid, game.uid(), campaign.id));
    // A new account has two gifts, as the gift test shows, so a third means that redeeming added
    // one.
    EXPECT_EQ(giftboxManager().getGiftboxItems().size(), 3u);
    EXPECT_THAT(redeem(inviter.inviteId), RefusedWith("You have already redeemed an invite code."));
}

} // namespace
