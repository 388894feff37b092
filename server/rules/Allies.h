// Other players' leaders, taken along on a mission. Each ally earns summoning points once a day.
#pragma once

#include "server/core/Context.h"

namespace server {

extern const char* const kAllySchema;

/// The answer to "quest/ally": friends first, then some strangers.
Json offeredAllies(const Context& ctx);
/// Notes that the ally came along today and pays the points, which it gives: none the second time.
int rewardAlly(const Context& ctx, int allyUid);

/// The "user_quest_ally" list: who has come along today.
Json allyTable(const Context& ctx);

} // namespace server
