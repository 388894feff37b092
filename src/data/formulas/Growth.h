#pragma once

// What an enhancement gives and costs. The game's preview and the server's result both come from these functions,
// so this folder depends on nothing but the standard library and plain records.

#include "data/formulas/MorphLines.h"
#include "data/unit/EnhancementRecords.h"
#include "data/unit/UnitInfo.h"
#include "data/unit/UserUnit.h"

#include <map>
#include <optional>
#include <vector>

namespace formulas {

/// The master tables that the formulas read. In the lists, the first matching row wins.
struct GrowthTables {
    std::vector<BonusUnit> bonusUnits;
    std::vector<EnhancementCost> enhancementCosts;
    std::vector<EnhancementStats> enhancementStats;
    std::map<int, int> baseExp; ///< Experience for each level of a material, by the material's rarity.
    std::vector<LevelupExp> levelupExps;
    EvolutionTable evolutions;
    float expBonusRate = 1.0f; ///< Multiplies the experience from a material of the target's element.
};

/// An owned unit together with its catalogue entry.
struct GrowingUnit {
    UserUnit unit;
    UnitInfo info;
};

using Materials = std::vector<GrowingUnit>;

struct LevelProgress {
    int level = 0;
    int levelupExp = 0; ///< What is left over toward the next level.

    bool operator==(const LevelProgress&) const = default;
};

struct Boosts {
    int hp = 0;
    int attack = 0;
    int speed = 0;

    bool operator==(const Boosts&) const = default;
};

/// The unit's bonus row of that type, or null.
const BonusUnit* findBonus(const GrowthTables& tables, int unitId, BonusType type);

int gainedExp(const GrowthTables& tables, const GrowingUnit& target, const Materials& materials);

/// The price in credits.
int enhancementCost(const GrowthTables& tables, const GrowingUnit& target, const Materials& materials);

/// The experience needed to reach a level from the one below; 0 when the table has no such level.
int expNeeded(const GrowthTables& tables, int rarity, int level);

LevelProgress reachedLevel(const GrowthTables& tables, const GrowingUnit& target, int gainedExp);

/// A stat, without boosts, at a level; nothing when the table has no growth rate for it.
std::optional<int> statAtLevel(const GrowthTables& tables, const UnitInfo& info, StatType stat, int level);

/// The boosts that one material hands on: all of its own within a morph line, otherwise those it is a bonus unit for.
Boosts inheritedBoosts(const GrowthTables& tables, const GrowingUnit& target, const GrowingUnit& material);

Boosts reachedBoosts(const GrowthTables& tables, const GrowingUnit& target, const Materials& materials);

int reachedLoot(const GrowthTables& tables, const GrowingUnit& target, const Materials& materials);

} // namespace formulas
