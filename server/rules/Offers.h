// Sale items and limited-time offers: who may buy one now, and how often each player has.
#pragma once

#include "server/core/Context.h"
#include "server/world/ShopRecords.h"

namespace server {

extern const char* const kOfferSchema;

/// Starts the countdowns of the offers that clearing this stage unlocks. Each runs once for a player.
void startOfferCountdowns(const Context& ctx, int stageId);
/// Lets every countdown run again.
void resetOfferCountdowns(const Context& ctx);
/// Refuses an offer whose countdown never started.
void markOfferViewed(const Context& ctx, const Offer& offer);

/// Refuses an offer that is meant for other players or sold out for this one, or whose countdown is not running.
void requireOfferOpen(const Context& ctx, const Offer& offer);
/// Grants the goods and counts the purchase.
void deliverOffer(const Context& ctx, const Offer& offer);

/// The "user_sale_item_countdown" list.
Json countdownTable(const Context& ctx);
/// The "purchase_history" list.
Json purchaseHistoryTable(const Context& ctx);

} // namespace server
