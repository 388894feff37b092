#pragma once

// The things that stand still in the arena, as the battle's rules see them.

#include "data/battle/PowerUpType.h"
#include "data/unit/Element.h"
#include "engine/core/Geometry.h"

struct WeakSpotModel {
    eng::Vec2 posn;
    float radius = 0.0f;
    bool active = false;
    int lastCollided = -1; ///< Index of the party unit that hit it last; -1 for none.

    bool operator==(const WeakSpotModel&) const = default;
};

struct ShieldModel {
    eng::Vec2 posn;
    float radius = 0.0f;
    int hp = 0;
    int objectID = 0;
    Element element = Element::None;
    int ownerID = 0; ///< The formation index of the enemy that it belongs to; 0 for none.

    bool operator==(const ShieldModel&) const = default;
};

struct GyropadModel {
    eng::Vec2 posn;
    float radius = 0.0f;
    int objectID = 0;
    int angle = 0;         ///< The launch direction, in degrees.
    int limit = 0;         ///< Launches left.
    int rotationSpeed = 0; ///< Degrees a turn; negative turns the opposite way.
    int holdingFrame = 0;  ///< Frames for which it still holds a unit.
    bool isActive = false;

    bool operator==(const GyropadModel&) const = default;
};

struct PowerUpModel {
    PowerUpType type = PowerUpType::None;
    eng::Vec2 posn;
    float radius = 0.0f;
    int upgradeTurn = 0; ///< Turns that a level takes to grow.
    int turn = 0;        ///< Turns waited toward the next level.
    int maxLevel = 0;
    int level = 0;
    bool collected = false;

    bool operator==(const PowerUpModel&) const = default;
};
