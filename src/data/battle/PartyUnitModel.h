#pragma once

#include "data/battle/Effect.h"
#include "data/battle/SkillComponent.h"
#include "data/unit/UnitTypes.h"
#include "engine/core/Geometry.h"

#include <vector>

/// The wall that a unit touches.
enum class Wall : int { None = 0, Left = 1, Bottom = 2, Right = 3, Top = 4 };

/// A unit of the party, as the battle's rules see it.
struct PartyUnitModel {
    int unitID = 0;
    int hp = 0;     ///< With its boost.
    int attack = 0; ///< With its boost.
    int speed = 0;  ///< Launch speed in points a frame.
    Element element = Element::None;
    LaunchType launchType = LaunchType::None;
    int maxTurns = 0;                       ///< Turns between two super powers.
    std::vector<SkillComponent> power;      ///< Fires when the unit is struck in a bump combo.
    std::vector<SkillComponent> superPower; ///< Fires when the player has armed it.
    std::vector<SkillComponent> ability;    ///< Fires at the start of every shot.
    eng::Vec2 posn;
    float radius = 0.0f;
    eng::Vec2 direction;
    eng::Vec2 velocity;
    int superPowerTurns = 0; ///< The super power is ready at 0.
    bool showAim = false;
    float remainingSpeed = 0.0f;
    int freezeFrame = 0;            ///< Frames for which the unit stays still.
    bool partyCollided = false;     ///< Already struck in a bump combo during this shot.
    Wall wallCollided = Wall::None; ///< The wall touched in the previous frame.
    int lastCollidedID = 0;
    std::vector<Effect> effects;
    std::vector<eng::Vec2> path; ///< One position for each frame of the motion.
    int ownerUID = 0;            ///< The player who moves this unit.
    int objectID = 0;

    bool operator==(const PartyUnitModel&) const = default;
};
