// Purchases made with real money in the platform's store.
#pragma once

#include "server/core/Context.h"
#include "server/world/ShopRecords.h"

#include <string>

namespace server {

extern const char* const kPurchaseSchema;

/// Refuses an offer that is not open. An order entitles the player to one fulfilment, however late it comes: the store
/// may report a payment long after it seemed to fail.
void placeOrder(const Context& ctx, const Offer& offer);

/// Grants a product's Prism, or the goods of the offer that it pays for, once for each transaction. The player's own
/// repeat does nothing; a transaction that paid for anything else is refused.
void fulfilPurchase(const Context& ctx, const Product& product, const std::string& transactionId);

/// The "first_time_spending" list.
Json firstPurchaseTable(const Context& ctx);
/// The "shop" category of the player data.
Json shopData(const Context& ctx);

} // namespace server
