#pragma once

#include "data/goal/GoalData.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <map>
#include <vector>

/// The goals, the player's progress on them and the claiming of their rewards.
class GoalManager {
public:
    void loadMaster(const eng::Value& master);
    void loadUserMasterData(const eng::Value& data);
    void loadUserGoal(const eng::Value& rows);

    GoalData getGoalById(int id) const;
    UserGoalData getUserGoalByGoalId(int goalId) const;
    /// The claimed goals, latest first; or the unlocked ones still to claim, those already reached first.
    std::vector<GoalData> getActiveGoals(bool claimed) const;
    /// How many rewards wait to be claimed.
    int getCompletedGoalRewardCount() const;

    void syncUserGoal(ManagerRequest::StatusCallback onDone);
    /// Claims the goal's reward.
    void postUserGoal(int goalId, ManagerRequest::StatusCallback onDone);

private:
    void loadGoal(const eng::Value& rows);
    bool isReached(int goalId) const { return userGoals_.contains(goalId); }
    std::vector<GoalData> claimedGoals() const;
    std::vector<GoalData> openGoals() const;
    void applyClaim(const eng::Value& answer);

    std::map<int, GoalData> goals_;
    std::map<int, UserGoalData> userGoals_;
};

GoalManager& goalManager();
