// Which stages a player has tried and cleared, and which of them are open, special missions included.
#pragma once

#include "server/core/Context.h"
#include "server/world/QuestRecords.h"

#include <optional>
#include <set>

namespace server {

extern const char* const kStageProgressSchema;

/// The stage that the request's "stage_id" names; refuses any other id.
const Stage& requestedStage(const Context& ctx);

void recordAttempt(const Context& ctx, int stageId, PlayMode mode);
/// Also counts the clear towards the player's goals.
void recordClear(const Context& ctx, int stageId, PlayMode mode);
void resetStageProgress(const Context& ctx);
/// Cleared in that mode, or in either when none is given.
std::set<int> clearedStages(const Context& ctx, std::optional<PlayMode> mode = {});

/// Refuses a stage that the player's screens would not offer in this mode.
void requireStageOpen(const Context& ctx, const Stage& stage, PlayMode mode);
/// Nothing while its kind of special mission is bought open.
int energyCost(const Context& ctx, const Stage& stage);
/// Opens every special mission of the type for a while. A type that is open already costs nothing.
void buyEventUnlock(const Context& ctx, int type);

/// The "user_quest" list.
Json stageProgressTable(const Context& ctx);
/// The "user_event_lock_status" list.
Json eventUnlockTable(const Context& ctx);
/// Both, as "quest" and "event".
Json questProgress(const Context& ctx);

} // namespace server
