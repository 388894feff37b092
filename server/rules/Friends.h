// Friendships, which are always mutual, and the requests that lead to them.
#pragma once

#include "server/core/Context.h"

#include <vector>

namespace server {

extern const char* const kFriendSchema;

bool isFriend(const Context& ctx, int otherUid);
/// The oldest friendship first.
std::vector<int> friendUids(const Context& ctx);
/// Joins two players, whatever their capacities, and drops the requests between them.
void makeFriends(const Context& ctx, int otherUid);
void endFriendship(const Context& ctx, int otherUid);

/// Puts a request on the player's list, whatever the limits.
void receiveFriendRequest(const Context& ctx, int senderUid);
/// Asks another player. A resident, or a player who has already asked in turn, accepts at once.
void requestFriendship(const Context& ctx, int otherUid);
/// Refuses the id of a request that was not sent to the player.
void answerFriendRequest(const Context& ctx, int requestId, bool accept);
void declineFriendRequests(const Context& ctx);

/// The "friend" category of the player data: "friend", "request" and "max_request_num".
Json friendData(const Context& ctx);

} // namespace server
