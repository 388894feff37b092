// The paths under "unit/", "deck/", "item/" and "goal/" that change something.
#pragma once

#include "server/core/Context.h"

namespace server::handlers {

Json enhance(const Context& ctx);
Json morph(const Context& ctx);
Json sell(const Context& ctx);
Json seeUnits(const Context& ctx);
Json lockUnit(const Context& ctx);

Json setSquadUnit(const Context& ctx);
Json clearSquad(const Context& ctx);

Json combineMaterials(const Context& ctx);
Json claimGoalReward(const Context& ctx);

} // namespace server::handlers
