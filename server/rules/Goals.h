// Progress towards goals. A goal is reached whether or not the player can see it yet.
#pragma once

#include "server/core/Context.h"
#include "server/world/PlayerRecords.h"

namespace server {

extern const char* const kGoalSchema;

/// Adds to the player's tally and marks the goals that it reaches.
void addGoalProgress(const Context& ctx, GoalTrigger trigger, int amount = 1);
/// The same for a tally that is known outright, such as the number of friends.
void setGoalProgress(const Context& ctx, GoalTrigger trigger, int tally);
/// Marks the stage goals that the player's cleared stages reach.
void checkStageGoals(const Context& ctx);
void markGoalReached(const Context& ctx, int goalId);
/// Grants the reward of a goal that is reached and not yet claimed; false for any other.
bool claimGoal(const Context& ctx, int goalId);
void resetGoals(const Context& ctx);

/// The "user_goal" list.
Json goalTable(const Context& ctx);

} // namespace server
