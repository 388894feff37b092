// The reward for each day on which a player comes back, which grows over seven days in a row.
#pragma once

#include "server/core/Context.h"

namespace server {

/// Counts today and grants its reward; false when today has been counted already.
bool countLoginDay(const Context& ctx);

/// The "consecutive_login_reward_map" of the user record.
Json loginRewardMap(const World& world);

} // namespace server
