// Enhancing and morphing, by the formulas that the client previews with.
#pragma once

#include "server/core/Context.h"

#include <vector>

namespace server {

constexpr std::size_t kMaxMaterials = 10;

/// Feeds distinct spare units to the target and takes the price. Tells whether the enhancement overloaded.
bool enhanceUnit(const Context& ctx, int targetId, const std::vector<int>& materialIds);

/// Turns a unit of the highest level into its next form, at level 1. It keeps its id, boosts, loot and lock.
void morphUnit(const Context& ctx, int userUnitId);

} // namespace server
