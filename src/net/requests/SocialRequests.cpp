// Requests about friends, the gift box and invites.

#include "net/NetworkRequest.h"

#include "net/requests/ApiCall.h"

#include <utility>

void NetworkRequest::getFriends(Callback callback)
{
    ApiCall::get("friend/friends").send(std::move(callback));
}

void NetworkRequest::getSearchFriend(const std::string& inviteId, Callback callback)
{
    ApiCall::get("friend/search").text("invite_id", inviteId).send(std::move(callback));
}

void NetworkRequest::postInviteFriend(int inviteeUid, Callback callback, bool immediate)
{
    ApiCall::post("friend/send_invite").number("invitee_uid", inviteeUid).send(std::move(callback), immediate);
}

void NetworkRequest::postRespondInvite(int friendInviteId, const std::string& response, Callback callback,
                                       bool immediate)
{
    ApiCall::post("friend/respond_invite")
        .number("friend_invite_id", friendInviteId)
        .text("response", response)
        .send(std::move(callback), immediate);
}

void NetworkRequest::postInviteDeclineAll(Callback callback, bool immediate)
{
    ApiCall::post("friend/decline_all").send(std::move(callback), immediate);
}

void NetworkRequest::postUnfriend(int friendUid, Callback callback, bool immediate)
{
    ApiCall::post("friend/unfriend").number("friend_uid", friendUid).send(std::move(callback), immediate);
}

void NetworkRequest::getGiftbox(Callback callback)
{
    ApiCall::get("delivery/deliveries")
        .trace()
        .traceAnswer("fetching user's giftbox data success!", "cannot fetch user's giftbox data.")
        .send(std::move(callback));
}

void NetworkRequest::postClaimGift(int giftItemId, Callback callback)
{
    ApiCall::post("delivery/claim")
        .number("gift_item_id", giftItemId)
        .trace()
        .traceAnswer("claiming a gift success!", "cannot claim a gift.")
        .send(std::move(callback));
}

void NetworkRequest::postSeenGift(const std::vector<int>& giftItemIds, Callback callback)
{
    ApiCall::post("delivery/seen")
        .ids("gift_item_id", giftItemIds)
        .trace()
        .traceAnswer("marking gifts as seen success!", "cannot mark gifts as seen.")
        .send(std::move(callback));
}

void NetworkRequest::postLockGift(int giftItemId, bool locked, Callback callback)
{
    ApiCall::post("delivery/lock")
        .number("gift_item_id", giftItemId)
        .flag("locked", locked)
        .traceAnswer("locking a gift success!", "cannot lock a gift.")
        .send(std::move(callback));
}

void NetworkRequest::postDeleteGift(int giftItemId, Callback callback)
{
    ApiCall::post("delivery/delete")
        .number("gift_item_id", giftItemId)
        .traceAnswer("deleting a gift success!", "cannot delete a gift.")
        .send(std::move(callback));
}

void NetworkRequest::postDeleteAllGift(Callback callback)
{
    ApiCall::post("delivery/delete_all")
        .traceAnswer("deleting all gifts success!", "cannot delete all gifts.")
        .send(std::move(callback));
}

void NetworkRequest::getInvites(Callback callback)
{
    ApiCall::get("invite/invites").send(std::move(callback));
}

void NetworkRequest::getInvitedHistories(Callback callback)
{
    ApiCall::get("invite/invited_histories").send(std::move(callback));
}

void NetworkRequest::postRedeemInvite(const std::string& inviteCode, Callback callback)
{
    ApiCall::post("invite/redeem_invite").text("invite_code", inviteCode).send(std::move(callback));
}
