// The paths under "quest/" and "tracking/".
#pragma once

#include "server/core/Context.h"

namespace server::handlers {

// Needs `extern` because a constant pointer at namespace scope would otherwise be private to each
// source file, and the definition could not be shared.
extern const char* const kTrackingSchema;

Json unlockEvent(const Context& ctx);
Json allies(const Context& ctx);

Json attemptStage(const Context& ctx);
Json attemptStageAsGuest(const Context& ctx);
Json stageBattle(const Context& ctx);
Json changeHost(const Context& ctx);
Json continueBattle(const Context& ctx);
Json completeStage(const Context& ctx);

Json trackStage(const Context& ctx);

} // namespace server::handlers
