// A player's three balances.
#pragma once

#include "server/core/Context.h"
#include "server/world/ShopRecords.h"

#include <cstdint>

namespace server {

int balance(const Context& ctx, Currency currency);
/// Kept between 0 and the most that the client can hold.
void setBalance(const Context& ctx, Currency currency, std::int64_t amount);
void earn(const Context& ctx, Currency currency, std::int64_t amount);
/// Refuses the request when the player has less.
void spend(const Context& ctx, Currency currency, int amount);

} // namespace server
