#pragma once

#include "data/unit/UnitTypes.h"

#include <string>

/// A unit's entry in the catalogue: what all copies of it have in common. Speeds are in hundredths.
struct UnitInfo {
    int id = -1;
    std::string name;
    int maxLevel = 0;
    Group group = Group::None;
    Gender gender = Gender::None;
    Element element = Element::None;
    Specialty specialty = Specialty::None;
    int initialHp = 0;
    int maxHp = 0;
    int initialAttack = 0;
    int maxAttack = 0;
    int initialSpeed = 0;
    int maxSpeed = 0;
    int maxBoostHp = 0;
    int maxBoostAttack = 0;
    int maxBoostSpeed = 0;
    int initialLoot = 0;
    int maxLoot = 0;
    int rarity = 0;
    int sellPrice = 0;
    LaunchType launchType = LaunchType::None;
    int abilityId = 0; ///< Skill of the passive ability; 0 or less for none.
    int sortId = 0;    ///< Place in the catalogue, the first tie-break of every unit order.
    int superPowerId = 0;
    int powerId = 0; ///< Skill of the bump combo.
    int turns = 0;   ///< Turns the super power takes to charge.
    int centerX = 0;
    int centerY = 0;
    int collisionRadius = 0;
};
