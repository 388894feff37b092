// A player's three balances.
#pragma once

#include "server/core/Context.h"

#include <cstdint>

namespace server {

enum class Currency { GachaPoint, Prism, Credit };

/// What a continue, an energy refill and an inventory expansion each cost, in Prism.
constexpr int kServicePrice = 5;

int balance(const Context& ctx, Currency currency);
/// Kept between 0 and the most that the client can hold.
void setBalance(const Context& ctx, Currency currency, std::int64_t amount);
void earn(const Context& ctx, Currency currency, std::int64_t amount);
/// Refuses the request when the player has less.
void spend(const Context& ctx, Currency currency, int amount);

} // namespace server
