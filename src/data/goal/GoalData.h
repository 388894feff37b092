#pragma once

#include <string>
#include <vector>

/// An achievement and its reward.
struct GoalData {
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
    int goalId = -1;
    bool claimed = false;
    std::string created;
    std::string updated;
};
