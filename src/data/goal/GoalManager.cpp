/*
 * Keeps the goal catalogue and the player's progress on it, and derives the lists of open and
 * claimed goals from the two. Master data fills goals_, while user data, a sync or a claim fills
 * userGoals_. The lists are worked out afresh on request, so they reflect the latest load. A claim
 * can also bring new items, user data and units, which are passed on to their managers.
 */
#include "data/goal/GoalManager.h"

#include "data/Answers.h"
#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/item/ItemManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "net/NetworkRequest.h"

#include <algorithm>
#include <utility>

using namespace eng;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace {

GoalData readGoal(const Value& row)
{
    return {.id = row["id"].asInt(),
            .name = row["name"].asString(),
            .unlockBy = row["unlock_by"].asInt(),
            .gameRewardId = row["game_reward_id"].asInt(),
            .quantity = row["quantity"].asInt(),
            .triggerId = row["trigger_id"].asInt(),
            .displayOrder = row["display_order"].asInt(),
            .target = readInts(row["target"])};
}

UserGoalData readUserGoal(const Value& row)
{
    return {.goalId = row["goal_id"].asInt(),
            .claimed = row["claimed"].asInt() != 0,
            .created = row["created"].asString(),
            .updated = row["updated"].asString()};
}

} // namespace

GoalManager& goalManager()
{
    return *dataManager().getGoalManager();
}

void GoalManager::loadMaster(const Value& master)
{
    loadGoal(master["goal"]);
}

void GoalManager::loadGoal(const Value& rows)
{
    goals_ = indexBy(readRows(rows, readGoal), &GoalData::id, Keep::Last);
}

void GoalManager::loadUserMasterData(const Value& data)
{
    loadUserGoal(data["user_goal"]);
}

void GoalManager::loadUserGoal(const Value& rows)
{
    // Replaces the whole map, so the rows must be the player's full set of goal records and not
    // just the changed ones.
    userGoals_ = indexBy(readRows(rows, readUserGoal), &UserGoalData::goalId, Keep::Last);
}

GoalData GoalManager::getGoalById(int id) const
{
    return findOrEmpty(goals_, id);
}

UserGoalData GoalManager::getUserGoalByGoalId(int goalId) const
{
    return findOrEmpty(userGoals_, goalId);
}

std::vector<GoalData> GoalManager::getActiveGoals(bool claimed) const
{
    // The two lists are ordered differently: claimed goals by latest update, open goals with the
    // reached ones first.
    return claimed ? claimedGoals() : openGoals();
}

std::vector<GoalData> GoalManager::claimedGoals() const
{
    std::vector<GoalData> goals;
    for (const auto& [goalId, progress] : userGoals_) {
        if (progress.claimed)
            goals.push_back(getGoalById(goalId));
    }
    std::ranges::stable_sort(goals, [this](const GoalData& a, const GoalData& b) {
        const std::string aUpdated = getUserGoalByGoalId(a.id).updated;
        const std::string bUpdated = getUserGoalByGoalId(b.id).updated;
        // Latest update first, then display order. The times are compared as text, so this follows
        // time only while their format sorts that way.
        return aUpdated != bUpdated ? aUpdated > bUpdated : a.displayOrder < b.displayOrder;
    });
    return goals;
}

std::vector<GoalData> GoalManager::openGoals() const
{
    std::vector<GoalData> goals;
    for (const auto& [id, goal] : goals_) {
        // The earlier goal has to be reached, not claimed, for this one to show.
        const bool unlocked = goal.unlockBy == 0 || isReached(goal.unlockBy);
        // Relies on a goal without a user record coming back as unclaimed.
        if (unlocked && !getUserGoalByGoalId(id).claimed)
            goals.push_back(goal);
    }
    std::ranges::stable_sort(
        goals, {}, [this](const GoalData& goal) { return std::pair(!isReached(goal.id), goal.displayOrder); });
    return goals;
}

int GoalManager::getCompletedGoalRewardCount() const
{
    // Counting over openGoals leaves out rewards already claimed, as well as reached goals whose
    // unlocking goal is still outstanding.
    return static_cast<int>(
        std::ranges::count_if(openGoals(), [this](const GoalData& goal) { return isReached(goal.id); }));
}

void GoalManager::syncUserGoal(StatusCallback onDone)
{
    // The callback holds a plain pointer to this manager, so the manager must outlive the request.
    NetworkRequest::getUserGoal(
        answerWithStatus("sync_user_goal", std::bind_front(&GoalManager::loadUserGoal, this), std::move(onDone)));
}

void GoalManager::postUserGoal(int goalId, StatusCallback onDone)
{
    NetworkRequest::postUserGoal(goalId, [this, onDone](Success* success, Error* error) {
        const Status status = ManagerRequest::getStatus(success, error, "post_user_goal");
        // A refusal usually means that our copy was stale, so it brings the same records as a success.
        if (status.ok())
            applyClaim(success->value);
        else if (status.code == Status::Failed)
            applyClaim(error->value);
        // Runs after the records are stored, so the callback can read the new state from the
        // managers. With a status other than ok or Failed, nothing has been changed.
        onDone(status);
    });
}

void GoalManager::applyClaim(const Value& answer)
{
    // The sections are independent, and a null one is skipped so that the current copy survives.
    // Loading goals overwrites the old map, which makes this check matter.
    if (const Value& goals = answer["user_goal"]; !goals.isNull())
        loadUserGoal(goals);
    if (const Value& items = answer["user_item"]; !items.isNull())
        itemManager().loadUserItem(items);
    if (const Value& user = answer["user"]; !user.isNull())
        userManager().setUserData(user);
    if (const Value& units = answer["user_unit"]; !units.isNull())
        unitManager().setUserUnits(units);
    if (const Value& collection = answer["user_unit_collection"]; !collection.isNull())
        unitManager().setUserUnitCollections(collection);
}
