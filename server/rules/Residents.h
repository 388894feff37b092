// The players who come with the world. They cannot log in, but serve as allies and accept every friend request.
#pragma once

#include "server/core/Context.h"

namespace server {

extern const char* const kResidentSchema;

/// Makes a player of each of the world's residents who has none yet. For every start of the server.
void settleResidents(const Context& ctx);
bool isResident(const Context& ctx, int uid);

/// What a new player finds waiting: the world's welcome gifts and its residents' friend requests.
void welcomeNewPlayer(const Context& ctx);

} // namespace server
