#pragma once

// The rows of the master tables that govern enhancing and morphing a unit.

#include "data/unit/UnitTypes.h"

#include <string>

/// Marks a unit as special enhancement material. A unit may have one row for each bonus type.
struct BonusUnit {
    int unitId = 0;
    BonusType bonusType = BonusType::None;
    int bonusValue = 0;
};

/// Credits for one material: the initial cost for the first copy of a unit, the secondary cost for further copies.
struct EnhancementCost {
    int baseRarity = 0;
    int materialRarity = 0;
    int initialCost = 0;
    int secondaryCost = 0;
};

/// How much a stat grows with each level.
struct EnhancementStats {
    /// The master data gives the rate as a whole number of these parts.
    static constexpr float kRateScale = 100000.0f;

    int rarity = 0;
    Specialty specialty = Specialty::None;
    StatType statType = StatType::None;
    float rate = 0.0f; ///< A fraction: 0.12 is 12 percent a level.
};

/// An event during which enhancements give more experience.
struct EnhancementOverload {
    int id = -1;
    int possibility = 0; ///< Percent.
    float multiplier = 0.0f;
    std::string startDate;
    std::string endDate; ///< Empty for no end.
    int startTimestamp = 0;
    int endTimestamp = 0;
    int secondsLeft = -1; ///< -1 for no end.
    bool valid = false;
};

/// The experience needed to reach a level from the one below.
struct LevelupExp {
    int rarity = 0;
    int level = 0;
    int exp = 0;
};

/// The morph of a unit. The last form of a line has none, which reads as unit id -1.
struct UnitEvolution {
    int unitId = -1;
    int id = 0;
    int resultUnitId = 0;
    int baseUnitId = 0; ///< The first unit of the line.
};

/// One of the items that a morph consumes.
struct UnitEvolutionRequirement {
    int gameItemId = 0;
    int quantity = 0;
};
