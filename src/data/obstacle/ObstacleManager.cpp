/*
 * Loads the obstacle table, whose rows can carry a nested shield or gyropad record, and splits it
 * into a list of obstacles and one map for each of the two kinds. To get from an obstacle to its
 * details, read its category and pass its categoryId to the matching getter.
 */
#include "data/obstacle/ObstacleManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace eng;

namespace {

ObstacleData readObstacle(const Value& row)
{
    ObstacleData obstacle{.id = row["id"].asInt(),
                          .name = row["name"].asString(),
                          .category = ObstacleCategory{row["category_int"].asInt()},
                          .categoryId = row["category_id"].asInt()};
    eng::log(format("-------- loading obstacle obstacle_id: %d, name: %s, category: %d category_id: %d", obstacle.id,
                    obstacle.name.c_str(), static_cast<int>(obstacle.category), obstacle.categoryId));
    return obstacle;
}

ShieldData readShield(const Value& row)
{
    return {.shieldId = row["id"].asInt(),
            .element = Element{row["element_int"].asInt()},
            .name = row["name"].asString(),
            .img = row["img"].asString(),
            .hp = row["hp"].asInt(),
            .skillId = row["skill_id"].asInt(),
            .gameRewardId = row["game_reward_id"].asInt(),
            .quantity = row["quantity"].asInt(),
            .centerX = row["center_x"].asInt(),
            .centerY = row["center_y"].asInt(),
            .collisionRadius = row["collision_radius"].asInt()};
}

GyropadData readGyropad(const Value& row)
{
    // The row's "rotation_amount" becomes the speed. The active flag is not read from the row: a
    // pad starts inactive.
    return {.padId = row["id"].asInt(),
            .angle = row["initial_angle"].asInt(),
            .direction = row["rotation_direction"].asInt(),
            .limit = row["limit"].asInt(),
            .speed = row["rotation_amount"].asInt(),
            .isActive = false,
            .centerX = row["center_x"].asInt(),
            .centerY = row["center_y"].asInt(),
            .collisionRadius = row["collision_radius"].asInt()};
}

} // namespace

ObstacleManager& obstacleManager()
{
    return *dataManager().getObstacleManager();
}

void ObstacleManager::loadMaster(const Value& master)
{
    loadObstacle(master["obstacle"]);
}

void ObstacleManager::loadObstacle(const Value& rows)
{
    // The three are cleared together, so that no shield or gyropad from an earlier load outlives
    // its obstacle.
    obstacles_.clear();
    shields_.clear();
    gyropads_.clear();
    for (const Value& row : rows.asList()) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it must not be kept beyond this pass.
        const ObstacleData& obstacle = obstacles_.emplace_back(readObstacle(row));
        const Value& details = row["obstacle"];
        // The obstacle itself stays in the list even when it has no details.
        if (details.isNull())
            continue;
        // Obstacles may share a categoryId; the details of the later row then replace the earlier
        // ones. An obstacle of another category adds no details.
        if (obstacle.category == ObstacleCategory::Shield)
            shields_[obstacle.categoryId] = readShield(details);
        else if (obstacle.category == ObstacleCategory::Gyropad)
            gyropads_[obstacle.categoryId] = readGyropad(details);
    }
}

ObstacleData ObstacleManager::getObstacleById(int id) const
{
    return findOrEmpty(obstacles_, &ObstacleData::id, id);
}

// Expects the obstacle's categoryId, not its id: for a shield obstacle with id 12 and categoryId
// 3, pass 3.
ShieldData ObstacleManager::getShieldById(int categoryId) const
{
    return findOrEmpty(shields_, categoryId);
}

GyropadData ObstacleManager::getGyropadById(int categoryId) const
{
    return findOrEmpty(gyropads_, categoryId);
}
