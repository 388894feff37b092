// The paths under "friend/", "delivery/", "invite/" and "news/".
#pragma once

#include "server/core/Context.h"

namespace server::handlers {

Json friends(const Context& ctx);
// An invite id without a match gets an ordinary answer with an action of its own, and no user.
Json searchFriend(const Context& ctx);
Json sendFriendRequest(const Context& ctx);
Json respondToFriendRequest(const Context& ctx);
Json declineAllFriendRequests(const Context& ctx);
Json unfriend(const Context& ctx);

Json deliveries(const Context& ctx);
Json claimDelivery(const Context& ctx);
// Takes a list under gift_item_id, where claiming, locking and deleting read a single number under
// the same name.
Json seeDeliveries(const Context& ctx);
Json lockDelivery(const Context& ctx);
Json deleteDelivery(const Context& ctx);
Json deleteAllDeliveries(const Context& ctx);

Json invites(const Context& ctx);
Json invitedHistories(const Context& ctx);
Json redeemInvite(const Context& ctx);

Json articles(const Context& ctx);

} // namespace server::handlers
