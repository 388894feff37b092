/*
 * Records which goals a player has reached and pays each prize once. Counted goals come in through
 * setGoalProgress and stage goals through checkStageGoals, and both end in markGoalReached.
 * claimGoal then works on the rows that this leaves.
 */
#include "server/rules/Goals.h"

#include "server/rules/Rewards.h"
#include "server/rules/StageProgress.h"
#include "server/world/World.h"

#include <algorithm>

namespace server {

const char* const kGoalSchema = R"(
    CREATE TABLE IF NOT EXISTS goal_tallies (
        uid INTEGER NOT NULL REFERENCES players,
        trigger_id INTEGER NOT NULL,
        tally INTEGER NOT NULL,
        PRIMARY KEY (uid, trigger_id)
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS reached_goals (
        uid INTEGER NOT NULL REFERENCES players,
        goal_id INTEGER NOT NULL,
        claimed INTEGER NOT NULL,
        created TEXT NOT NULL,
        updated TEXT NOT NULL,
        PRIMARY KEY (uid, goal_id)
    ) WITHOUT ROWID;
)";

// A trigger without a row counts as 0, so the first call starts the tally.
void addGoalProgress(const Context& ctx, GoalTrigger trigger, int amount)
{
    const Json tally =
        ctx.db.value("SELECT tally FROM goal_tallies WHERE uid = ? AND trigger_id = ?", {ctx.uid, trigger});
    setGoalProgress(ctx, trigger, tally.asInt() + amount);
}

void setGoalProgress(const Context& ctx, GoalTrigger trigger, int tally)
{
    ctx.db.run("INSERT OR REPLACE INTO goal_tallies VALUES (?, ?, ?)", {ctx.uid, trigger, tally});
    for (const Goal& goal : ctx.world.goals) {
        // For a counted goal the first target is the number needed, so targets must not be empty.
        // A jump from 4 to 12 marks goals at 5 and at 10 together.
        if (goal.trigger == trigger && tally >= goal.targets.front())
            markGoalReached(ctx, goal.id);
    }
}

void checkStageGoals(const Context& ctx)
{
    const auto check = [&](GoalTrigger trigger, const std::set<int>& cleared) {
        const auto isCleared = [&](int stageId) { return cleared.contains(stageId); };
        for (const Goal& goal : ctx.world.goals) {
            // Here the targets are stage ids and all of them must be cleared. A goal without
            // targets would count as reached.
            if (goal.trigger == trigger && std::ranges::all_of(goal.targets, isCleared))
                markGoalReached(ctx, goal.id);
        }
    };
    check(GoalTrigger::SoloStage, clearedStages(ctx));
    check(GoalTrigger::CoopStage, clearedStages(ctx, PlayMode::Coop));
}

// An existing row is left alone. Replacing it would clear the claimed mark and let the prize be
// paid again.
void markGoalReached(const Context& ctx, int goalId)
{
    ctx.db.run("INSERT OR IGNORE INTO reached_goals VALUES (?1, ?2, 0, ?3, ?3)", {ctx.uid, goalId, timeText(ctx.now)});
}

bool claimGoal(const Context& ctx, int goalId)
{
    const Goal* goal = ctx.world.goals.find(goalId);
    // The update tests and sets the mark in one step: a first claim changes one row, while a
    // repeated claim or an unreached goal changes none. An unknown goal id stops before the
    // update.
    const bool isClaimed =
        goal &&
        ctx.db.run("UPDATE reached_goals SET claimed = 1, updated = ? WHERE uid = ? AND goal_id = ? AND NOT claimed",
                   {timeText(ctx.now), ctx.uid, goalId}) > 0;
    if (isClaimed)
        grantPrize(ctx, goal->prize);
    return isClaimed;
}

// Forgets the claims as well, so goals reached again can be claimed again.
void resetGoals(const Context& ctx)
{
    ctx.db.run("DELETE FROM goal_tallies WHERE uid = ?", {ctx.uid});
    ctx.db.run("DELETE FROM reached_goals WHERE uid = ?", {ctx.uid});
}

Json goalTable(const Context& ctx)
{
    return ctx.db.rows("SELECT * FROM reached_goals WHERE uid = ?", {ctx.uid});
}

} // namespace server
