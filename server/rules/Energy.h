// Energy, which pays for missions and comes back with time.
#pragma once

#include "server/core/Context.h"

namespace server {

constexpr Time kSecondsPerEnergyPoint = 180;

struct Energy {
    int points;
    int maximum;
    /// When the wait for the next point began.
    Time updated;
};

/// The energy as of now.
Energy currentEnergy(const Context& ctx);
void setEnergy(const Context& ctx, int points);
/// Up to the maximum. Bought energy beyond it is kept.
void refillEnergy(const Context& ctx);
/// Refuses the request when the player has less.
void spendEnergy(const Context& ctx, int points);

} // namespace server
