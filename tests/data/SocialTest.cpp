/*
 * Checks how friend searches, gifts and invitations follow the server's answers and the clock.
 * What an answer leaves out keeps its old value, and requests take effect once settle() has run.
 * Invitations come from master data and depend on the test clock alone.
 */
#include "data/social/FriendManager.h"
#include "data/social/GiftboxManager.h"
#include "data/social/InviteManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "tests/data/ManagerTest.h"

using testing::ElementsAre;
using SocialTest = ManagerTest;

TEST_F(SocialTest, ASearchKeepsItsResultUntilTheServerSaysOtherwise)
{
    const auto search = [&](const char* answer) {
        server.answer("friend/search", json(answer));
        friendManager().searchFriend("ABC", noteCode());
        settle();
        return friendManager().getSearchResult();
    };
    const FriendInfo found = search(R"({"user": {"uid": 5, "user_unit": {"id": 3, "unit_id": 110, "boost_hp": 4}}})");
    // The row's id 3 is not taken as the leader's user unit id, and boost_hp arrives as
    // additiveHp.
    EXPECT_EQ(found.inviteIdx, -1);
    EXPECT_EQ(found.leaderUnit.userUnitId, -1);
    EXPECT_EQ(found.leaderUnit.additiveHp, 4);
    EXPECT_EQ(search("{}").uid, 5);
    // The action outranks the user sent with it: the old result is cleared to -1 and 6 is not
    // stored.
    EXPECT_EQ(search(R"({"action": "not_match_invite_id", "user": {"uid": 6}})").uid, -1);
}

TEST_F(SocialTest, AClaimedGiftReplacesOnlyWhatItsAnswerCarries)
{
    unitManager().setUserUnits(json(R"([{"id": 1}])"));
    giftboxManager().loadUserMasterData(json(R"({"user_delivery": [{"id": 1}, {"id": 2}]})"));
    server.answer("delivery/claim", json(R"({"delivery": [{"id": 2}], "user_stat": {"credit": 70}})"));
    server.answer("delivery/seen", json("{}"));
    giftboxManager().claimGiftItem(1, nullptr);
    giftboxManager().seenGiftItem({2}, nullptr);
    settle();

    EXPECT_THAT(pluck(giftboxManager().getGiftboxItems(), &GiftItem::id), ElementsAre(2));
    EXPECT_EQ(userManager().getUserData().credit, 70);
    EXPECT_EQ(unitManager().getUserUnitsCount(), 1);
}

TEST_F(SocialTest, TheActiveCampaignIsTheLowestThatRunsStrictlyNow)
{
    InviteManager invites;
    invites.loadMaster(json(R"({"invite": [
        {"id": 4, "start_date": "2029", "end_date": "2031"}, {"id": 3, "start_date": "2029", "end_date": "2031"},
        {"id": 2, "start_date": "2029", "end_date": "2030-01-05 12:00:00"},
        {"id": 1, "start_date": "2030-01-05 12:00:00", "end_date": "2031"}]})"));
    // Start and end are both exclusive, so at noon 1 has not begun and 2 is over; of 3 and 4 the
    // lower id wins, not the first row. An id of 0 means that no campaign runs.
    EXPECT_EQ(invites.getActiveInvite().id, 3);
    eng::Clock::advance(1);
    EXPECT_EQ(invites.getActiveInvite().id, 1);
    eng::Clock::advance(400 * kDay);
    EXPECT_EQ(invites.getActiveInvite().id, 0);
}
