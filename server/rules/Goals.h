// Progress towards goals. A goal is reached whether or not the player can see it yet.
#pragma once

#include "server/core/Context.h"

namespace server {

/// What reaches a goal. The two stage triggers need every stage of the goal's target cleared; the others
/// need a tally as high as the target's first entry.
enum class GoalTrigger {
    SoloStage = 101,
    SoloClears = 102,
    CoopClears = 103,
    CoopStage = 104,
    Summons = 201,
    Enhancements = 202,
    FriendRequests = 301,
    Friends = 302,
    LoginDays = 401,
};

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
