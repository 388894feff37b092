/*
 * Tests which goals are listed and in what order, using a local manager, and then how a refused
 * claim updates the global managers through the scripted server.
 */
#include "data/goal/GoalManager.h"

#include "data/item/ItemManager.h"
#include "data/unit/UnitManager.h"
#include "tests/data/ManagerTest.h"

using testing::ElementsAre;
using GoalManagerTest = ManagerTest;

TEST_F(GoalManagerTest, ShowsReachedGoalsFirstAndClaimedOnesLatestFirst)
{
    GoalManager goals;
    goals.loadMaster(json(R"({"goal": [
        {"id": 1, "display_order": 1}, {"id": 2, "display_order": 9}, {"id": 3, "unlock_by": 2},
        {"id": 4, "unlock_by": 1}, {"id": 5, "display_order": 7}, {"id": 6, "display_order": 6}, {"id": 7, "display_order": 8}]})"));
    goals.loadUserGoal(json(R"([{"goal_id": 2}, {"goal_id": 4}, {"goal_id": 5, "claimed": 1, "updated": "2029"},
        {"goal_id": 6, "claimed": true, "updated": "2029"}, {"goal_id": 7, "claimed": "1", "updated": "2030"}])"));

    // Goal 2 is reached but unclaimed and leads. Goal 3 is unlocked by it and, without a
    // display_order, precedes goal 1. Goal 4 has a record but stays hidden because goal 1 has
    // none, so one reward is counted below.
    EXPECT_THAT(pluck(goals.getActiveGoals(false), &GoalData::id), ElementsAre(2, 3, 1));
    // 2030 comes before 2029, and the tie goes to the lower display_order, 6 before 7.
    EXPECT_THAT(pluck(goals.getActiveGoals(true), &GoalData::id), ElementsAre(7, 6, 5));
    EXPECT_EQ(goals.getCompletedGoalRewardCount(), 1);
}

TEST_F(GoalManagerTest, ARefusedClaimStillAppliesTheRecordsItBrings)
{
    // The null user_unit in the refusal must leave this unit in place.
    unitManager().setUserUnits(json(R"([{"id": 1}])"));
    server.fail("goal/user_goal", Error::refusal(json(R"({"user_goal": [{"goal_id": 2, "claimed": 1}],
        "user_item": [{"item_id": 3, "quantity": 8}], "user_unit": null})")));
    goalManager().postUserGoal(2, noteCode());
    server.fail("goal/user_goal", Error::httpStatus(500));
    goalManager().postUserGoal(2, noteCode());
    settle();

    EXPECT_THAT(codes, ElementsAre(Status::Failed, Status::Failed));
    EXPECT_TRUE(goalManager().getUserGoalByGoalId(2).claimed);
    EXPECT_EQ(itemManager().getUserItemById(3).quantity, 8);
    EXPECT_EQ(unitManager().getUserUnitsCount(), 1);
}
