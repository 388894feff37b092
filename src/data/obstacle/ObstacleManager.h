/*
 * Declares the catalogue that leads from an obstacle to its shield or gyropad record.
 */
#pragma once

#include "data/obstacle/ObstacleData.h"
#include "engine/core/Value.h"

#include <map>
#include <vector>

/// The catalogue of shields and gyropads.
class ObstacleManager {
public:
    void loadMaster(const eng::Value& master);
    void loadObstacle(const eng::Value& rows);

    ObstacleData getObstacleById(int id) const;
    ShieldData getShieldById(int categoryId) const;
    GyropadData getGyropadById(int categoryId) const;

private:
    // In row order, with repeated ids kept.
    std::vector<ObstacleData> obstacles_;
    // Keyed by categoryId; the same number may also name a gyropad in the map below.
    std::map<int, ShieldData> shields_;
    std::map<int, GyropadData> gyropads_;
};

ObstacleManager& obstacleManager();
