#pragma once

#include "data/unit/Element.h"

#include <string>

enum class ObstacleCategory { None = 0, Shield = 1, Gyropad = 2 };

/// Something that a battle wave can place on the field.
struct ObstacleData {
    int id = -1;
    std::string name;
    ObstacleCategory category = ObstacleCategory::None;
    int categoryId = 0; ///< The id of its shield or gyropad record.
};

/// A shield's master record.
struct ShieldData {
    int shieldId = -1;
    Element element{};
    std::string name;
    std::string img;
    int hp = 0;
    int skillId = 0;
    int gameRewardId = 0;
    int quantity = 0;
    int centerX = 0;
    int centerY = 0;
    int collisionRadius = 0;

    bool operator==(const ShieldData&) const = default;
};

/// A gyropad's master record.
struct GyropadData {
    int padId = -1;
    int angle = 0;
    int direction = 0;
    int limit = 0;
    int speed = 0;
    bool isActive = false;
    int centerX = 0;
    int centerY = 0;
    int collisionRadius = 0;

    bool operator==(const GyropadData&) const = default;
};
