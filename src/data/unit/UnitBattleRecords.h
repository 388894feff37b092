#pragma once

// The rows of the unit master data that only the battle reads.

#include "data/unit/UnitTypes.h"

/// A place on a boss's rim where its weak spot can appear.
struct UnitWeakSpot {
    int id = 0;
    int unitId = 0;
    int angle = 0; ///< Degrees.
};

/// How a launched unit slows down: friction each frame, and the percentage lost on hitting each kind of thing.
struct UnitSpeedConfiguration {
    int id = -1;
    LaunchType launchType = LaunchType::None;
    float friction = 0.0f;
    float boss = 0.0f;
    float enemy = 0.0f;
    float party = 0.0f;
    float shield = 0.0f;
    float wall = 0.0f;
};
