// The morph materials that a player holds.
#pragma once

#include "server/core/Context.h"

#include <cstdint>

namespace server {

extern const char* const kItemSchema;

int itemCount(const Context& ctx, int itemId);
void setItemCount(const Context& ctx, int itemId, std::int64_t quantity);
void grantItem(const Context& ctx, int itemId, std::int64_t quantity);
/// Refuses the request when the player has fewer.
void spendItem(const Context& ctx, int itemId, int quantity);

/// The "user_item" list. It keeps the rows of items that were used up.
Json itemTable(const Context& ctx);

} // namespace server
