// Handing out what the world's catalogue of game items and rewards names.
#pragma once

#include "server/core/Context.h"
#include "server/world/ItemRecords.h"

namespace server {

/// Grants units, materials or currency, whichever the game item stands for.
void grantGoods(const Context& ctx, const Goods& goods);
/// Grants all that the reward holds, as many times over as the prize says.
void grantPrize(const Context& ctx, const Prize& prize);

/// Every table that a grant can change: "user", "user_unit", "user_unit_collection", "user_item", "user_goal".
Json holdings(const Context& ctx);

} // namespace server
