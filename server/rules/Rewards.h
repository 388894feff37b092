// Handing out what the world's catalogue of game items and rewards names.
#pragma once

#include "server/core/Context.h"

namespace server {

/// Grants units, materials or currency, whichever the game item stands for.
void grantGameItem(const Context& ctx, int gameItemId, int quantity);
/// Grants every game item of the reward's package, `quantity` times over.
void grantReward(const Context& ctx, int gameRewardId, int quantity);

/// Every table that a grant can change: "user", "user_unit", "user_unit_collection", "user_item", "user_goal".
Json holdings(const Context& ctx);

} // namespace server
