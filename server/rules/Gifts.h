// The gift box; the wire calls its gifts deliveries.
#pragma once

#include "server/core/Context.h"
#include "server/world/PlayerRecords.h"

namespace server {

extern const char* const kGiftSchema;

/// Gives the gift's id.
int sendGift(const Context& ctx, const Gift& gift);

/// These three refuse an id that is not one of the player's gifts.
void claimGift(const Context& ctx, int giftId);
void lockGift(const Context& ctx, int giftId, bool locked);
void deleteGift(const Context& ctx, int giftId);

/// Ignores any id but that of one of the player's new gifts.
void markGiftSeen(const Context& ctx, int giftId);
/// Deletes the gifts that are claimed and not locked.
void deleteClaimedGifts(const Context& ctx);

/// The "user_delivery" list: what can still be claimed first, then the newest first.
Json giftTable(const Context& ctx);

} // namespace server
