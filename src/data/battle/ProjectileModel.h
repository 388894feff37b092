#pragma once

#include "data/unit/Element.h"
#include "data/unit/SkillData.h"
#include "engine/core/Geometry.h"

#include <vector>

/// One projectile fired by a skill component.
struct ProjectileModel {
    ComponentType type = ComponentType::None;
    float modifier = 0.0f; ///< Multiplies its owner's attack.
    eng::Vec2 posn;
    eng::Vec2 velocity;
    float radius = 0.0f;
    int duration = 0; ///< Frames lived.
    int maxDuration = 0;
    int delay = 0; ///< Frames to wait before moving.
    int collisions = 0;
    std::vector<int> collided; ///< Targets already hit.
    Element element = Element::None;
    int ownerIndex = 0;
    bool isEnemy = false;
    int componentTag = 0;    ///< Shared by the projectiles of one activation.
    int projectileIndex = 0; ///< Its place within that activation.
    bool active = true;
    std::vector<eng::Vec2> path; ///< One position for each frame in which it moves.

    bool operator==(const ProjectileModel&) const = default;
};
