#pragma once

#include <string>
#include <vector>

/// What achieves a goal. The numbers are the server's; a stage goal's first target is a stage id.
enum class GoalTrigger : int {
    SoloStage = 101,
    SoloPlay = 102,
    CoopPlay = 103,
    CoopStage = 104,
    Summoning = 201,
    Enhancement = 202,
    FriendRequests = 301,
    Friends = 302,
    Login = 401,
};

/// An achievement and its reward.
struct GoalData {
    GoalTrigger trigger() const { return static_cast<GoalTrigger>(triggerId); }

    int id = -1;
    std::string name;
    int unlockBy = 0; ///< The goal to reach before this one shows; 0 for none.
    int gameRewardId = 0;
    int quantity = 0;
    int triggerId = 0;
    int displayOrder = 0;
    std::vector<int> target;
};

/// A goal that the player has reached.
struct UserGoalData {
    bool isClaimable() const { return goalId != -1 && !claimed; }

    int goalId = -1;
    bool claimed = false;
    std::string created;
    std::string updated;
};
