#pragma once

#include "server/core/Context.h"

namespace server {

/// Everything that the client loads about its player, by category: the answer to "data/user_master".
Json playerData(const Context& ctx);

/// The "server" category, from which the client learns how far its clock is off.
Json serverData(const Context& ctx);

} // namespace server
