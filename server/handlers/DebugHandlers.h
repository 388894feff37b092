// The paths under "debug/", with which the developer menu rearranges the caller's own account.
#pragma once

#include "server/core/Context.h"

namespace server::handlers::debug {

/// These three add an amount, which may be negative.
Json addSummonPoints(const Context& ctx);
Json addPrism(const Context& ctx);
Json addCredits(const Context& ctx);

Json setStamina(const Context& ctx);
Json addLevels(const Context& ctx);

Json addUnits(const Context& ctx);
Json deleteUnits(const Context& ctx);
Json addMaterials(const Context& ctx);

Json completeQuests(const Context& ctx);
Json deleteQuests(const Context& ctx);
Json completeGoals(const Context& ctx);
Json deleteGoals(const Context& ctx);

} // namespace server::handlers::debug
