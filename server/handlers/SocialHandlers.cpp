/*
 * Answers requests about friends, deliveries, invites and news with JSON. A handler that changes
 * something calls a rule function first and builds its answer afterwards, so that the tables in it
 * already show the change. Answers with the friend list are built on friendData, and those with
 * the deliveries on the object that deliveries returns, to which some handlers add further tables.
 * Nothing is kept here between calls: the state is reached through ctx.
 */
#include "server/handlers/SocialHandlers.h"

#include "server/master/Categories.h"
#include "server/rules/Friends.h"
#include "server/rules/Gifts.h"
#include "server/rules/Goals.h"
#include "server/rules/Invites.h"
#include "server/rules/Profile.h"
#include "server/rules/Units.h"

namespace server::handlers {
namespace {

Json friendUpdate(const Context& ctx, const char* action)
{
    // The action is added last and tells the client which step this answer belongs to.
    return friendData(ctx).set("user_goal", goalTable(ctx)).set("action", action);
}

int requestedGift(const Context& ctx)
{
    return ctx.params.integer("gift_item_id");
}

} // namespace

Json friends(const Context& ctx)
{
    return friendData(ctx);
}

Json searchFriend(const Context& ctx)
{
    const int uid = uidOfInviteId(ctx, ctx.params.text("invite_id"));
    // A uid of 0 means no match and must be caught here, before ctx.as takes the uid to make the
    // card.
    if (uid == 0)
        return Json::object({{"action", "not_match_invite_id"}});
    return Json::object({{"user", playerCard(ctx.as(uid))}});
}

Json sendFriendRequest(const Context& ctx)
{
    requestFriendship(ctx, ctx.params.integer("invitee_uid"));
    return friendUpdate(ctx, "invited");
}

Json respondToFriendRequest(const Context& ctx)
{
    const std::string& response = ctx.params.text("response");
    // Must come before the comparison below, which would take any other word, such as "accept",
    // for declined.
    require(response == "accepted" || response == "declined", "A request is either accepted or declined.");
    answerFriendRequest(ctx, ctx.params.integer("friend_invite_id"), response == "accepted");
    return friendUpdate(ctx, "responded");
}

Json declineAllFriendRequests(const Context& ctx)
{
    declineFriendRequests(ctx);
    return friendData(ctx);
}

// Succeeds when the other side has ended the friendship first, so that the player's list catches up.
Json unfriend(const Context& ctx)
{
    endFriendship(ctx, ctx.params.integer("friend_uid"));
    return friendData(ctx);
}

Json deliveries(const Context& ctx)
{
    return Json::object({{"delivery", giftTable(ctx)}});
}

Json claimDelivery(const Context& ctx)
{
    claimGift(ctx, requestedGift(ctx));
    return deliveries(ctx).set("user_stat", userRecord(ctx)).set("unit", unitTable(ctx));
}

Json seeDeliveries(const Context& ctx)
{
    for (int giftId : ctx.params.integers("gift_item_id"))
        markGiftSeen(ctx, giftId);
    return deliveries(ctx);
}

Json lockDelivery(const Context& ctx)
{
    lockGift(ctx, requestedGift(ctx), ctx.params.flag("locked"));
    return deliveries(ctx);
}

Json deleteDelivery(const Context& ctx)
{
    deleteGift(ctx, requestedGift(ctx));
    return deliveries(ctx);
}

Json deleteAllDeliveries(const Context& ctx)
{
    deleteClaimedGifts(ctx);
    return deliveries(ctx);
}

Json invites(const Context& ctx)
{
    return master::inviteCategory(ctx.world);
}

Json invitedHistories(const Context& ctx)
{
    return Json::object({{"invited_histories", inviteHistoryTable(ctx)}});
}

Json redeemInvite(const Context& ctx)
{
    Json history = redeemInviteCode(ctx, ctx.params.text("invite_code"));
    // The history entry joins a delivery table that is read only after the code has been redeemed.
    return deliveries(ctx).set("invited_history", std::move(history));
}

Json articles(const Context& ctx)
{
    return master::newsCategory(ctx.world);
}

} // namespace server::handlers
