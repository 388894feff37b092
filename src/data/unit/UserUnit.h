#pragma once

#include "data/unit/UnitTypes.h"

#include <ctime>
#include <string>

/// The player on whose behalf a unit is shown. It is empty on the player's own units.
struct OwnershipData {
    int uid = 0;
    std::string name;
    int level = 0;
    bool isFriend = false;
    bool isNewDailyAlly = false;

    bool operator==(const OwnershipData&) const = default;
};

/// One copy of a unit that a player owns. The additive values are its boosts; speeds are in hundredths.
struct UserUnit {
    int userUnitId = -1;
    int unitId = -1;
    int uid = 0;
    int level = 0;
    int exp = 0;
    int levelupExp = 0; ///< Experience gathered toward the next level.
    int hp = 0;
    int additiveHp = 0;
    int attack = 0;
    int additiveAttack = 0;
    int speed = 0;
    int additiveSpeed = 0;
    int loot = 0;
    bool isNew = false;
    bool isLocked = false;
    UnitStatus status = UnitStatus::None;
    std::time_t timeObtained = 0;
    OwnershipData owner;

    bool operator==(const UserUnit&) const = default;
};

/// Says that a player has owned a unit at some time.
struct UserUnitCollection {
    int uid = 0;
    int unitId = 0;
};
