/*
 * Computes what a target unit gains from being fed materials, and what that costs. gainedExp
 * totals the experience, which the caller passes to reachedLevel to get the new level and the
 * remainder; statAtLevel then gives a stat for a level. Boosts and loot are separate sums, limited
 * by the target's own maximums. The functions share no state and change none of their arguments,
 * so a preview can be run repeatedly. Sums go through toInt, which holds them within the int
 * range.
 */
#include "data/formulas/Growth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace formulas {
namespace {

/// Truncates toward zero. The tables come from outside, so a result that does not fit is held to the int range.
int toInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // NaN needs its own case because clamp would let it through, and converting it to int is
    // undefined. Both int limits are exact as doubles, so the clamped value fits.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int add(int a, int b)
{
    // The sum is formed in double, which holds it exactly, so it cannot wrap: 2000000000 +
    // 2000000000 gives 2147483647.
    return toInt(static_cast<double>(a) + b);
}

template <class Row, class Predicate>
const Row* findRow(const std::vector<Row>& rows, Predicate matches)
{
    const auto found = std::ranges::find_if(rows, matches);
    // Points into the table itself, so the result is good only while that vector stays unchanged.
    return found == rows.end() ? nullptr : &*found;
}

int materialExp(const GrowthTables& tables, const GrowingUnit& material)
{
    // A bonus row replaces the usual amount and ignores the material's level. Without one, a base
    // of 100 at level 5 gives 500, and a rarity missing from the table gives 0.
    if (const BonusUnit* bonus = findBonus(tables, material.unit.unitId, BonusType::Exp))
        return bonus->bonusValue;
    const auto base = tables.baseExp.find(material.info.rarity);
    return base == tables.baseExp.end() ? 0 : toInt(static_cast<double>(base->second) * material.unit.level);
}

int initialStat(const UnitInfo& info, StatType stat)
{
    switch (stat) {
    case StatType::Hp:
        return info.initialHp;
    case StatType::Attack:
        return info.initialAttack;
    case StatType::Speed:
        return info.initialSpeed;
    default:
        return 0;
    }
}

/// The last level up to which no level above `level` has a row. Those cost nothing, and bad data may hold billions.
int lastFreeLevel(const GrowthTables& tables, const UnitInfo& info, int level)
{
    int last = info.maxLevel;
    for (const LevelupExp& row : tables.levelupExps) {
        // With level 10, a maximum of 40 and the next row at 15, this yields 14. If level 11 has a
        // row, it yields 10.
        if (row.rarity == info.rarity && row.level > level)
            last = std::min(last, row.level - 1);
    }
    return last;
}

bool sharesMorphLine(const GrowthTables& tables, const GrowingUnit& a, const GrowingUnit& b)
{
    return isOnSameMorphLine(tables.evolutions, a.unit.unitId, b.unit.unitId);
}

} // namespace

const BonusUnit* findBonus(const GrowthTables& tables, int unitId, BonusType type)
{
    return findRow(tables.bonusUnits,
                   [&](const BonusUnit& row) { return row.unitId == unitId && row.bonusType == type; });
}

int gainedExp(const GrowthTables& tables, const GrowingUnit& target, const Materials& materials)
{
    if (target.unit.level >= target.info.maxLevel)
        return 0;
    int total = 0;
    for (const GrowingUnit& material : materials) {
        int exp = materialExp(tables, material);
        // The fraction is dropped for each material before adding. With a rate of 1.5, two
        // materials worth 101 give 151 each, so 302 and not 303.
        if (material.info.element == target.info.element)
            exp = toInt(static_cast<float>(exp) * tables.expBonusRate);
        total = add(total, exp);
    }
    return total;
}

int enhancementCost(const GrowthTables& tables, const GrowingUnit& target, const Materials& materials)
{
    int total = 0;
    std::set<int> chargedUnitIds;
    for (const GrowingUnit& material : materials) {
        const EnhancementCost* cost = findRow(tables.enhancementCosts, [&](const EnhancementCost& row) {
            return row.baseRarity == target.info.rarity && row.materialRarity == material.info.rarity;
        });
        // A pair of rarities without a row is free.
        if (!cost)
            continue;
        // Copies are told apart by unitId, not by owned unit. With costs of 100 and 50, materials
        // with unit ids 7, 7 and 9 of one rarity cost 100 + 50 + 100 = 250.
        const bool isFirstCopy = chargedUnitIds.insert(material.unit.unitId).second;
        total = add(total, isFirstCopy ? cost->initialCost : cost->secondaryCost);
    }
    return total;
}

int expNeeded(const GrowthTables& tables, int rarity, int level)
{
    if (level <= 1)
        return 0;
    const LevelupExp* found =
        findRow(tables.levelupExps, [&](const LevelupExp& row) { return row.rarity == rarity && row.level == level; });
    return found ? found->exp : 0;
}

LevelProgress reachedLevel(const GrowthTables& tables, const GrowingUnit& target, int gainedExp)
{
    LevelProgress progress{target.unit.level, target.unit.levelupExp};
    // Returning early on zero experience matters: the loop below would otherwise climb levels that
    // cost nothing.
    if (gainedExp == 0 || progress.level == target.info.maxLevel)
        return progress;
    progress.levelupExp = add(progress.levelupExp, gainedExp);
    while (progress.level < target.info.maxLevel) {
        const int needed = expNeeded(tables, target.info.rarity, progress.level + 1);
        // Level 3 with 20 stored and 130 gained has 150. If level 4 needs 100 and level 5 needs
        // 80, the unit stops at level 4 with 50 left. Once the maximum is reached, the surplus
        // stays in levelupExp.
        if (progress.levelupExp < needed)
            break;
        progress.levelupExp = toInt(static_cast<double>(progress.levelupExp) - needed);
        // Goes up by the level just paid for, or jumps a whole gap of levels without rows, so a
        // huge maximum does not mean a huge number of rounds.
        progress.level = std::max(progress.level + 1, lastFreeLevel(tables, target.info, progress.level));
    }
    return progress;
}

std::optional<int> statAtLevel(const GrowthTables& tables, const UnitInfo& info, StatType stat, int level)
{
    const EnhancementStats* growth = findRow(tables.enhancementStats, [&](const EnhancementStats& row) {
        return row.rarity == info.rarity && row.specialty == info.specialty && row.statType == stat;
    });
    if (!growth)
        return std::nullopt;
    // Single precision throughout: in double precision some results land on the other side of a whole number.
    const float factor = std::pow(1.0f + growth->rate, static_cast<float>(add(level, -1)));
    // Level 1 has exponent 0 and gives the initial stat. An initial 100 with a rate of 0.5 gives
    // 100 * 1.5 * 1.5 = 225 at level 3.
    return toInt(static_cast<float>(initialStat(info, stat)) * factor);
}

Boosts inheritedBoosts(const GrowthTables& tables, const GrowingUnit& target, const GrowingUnit& material)
{
    const UserUnit& unit = material.unit;
    const bool sameLine = sharesMorphLine(tables, target, material);
    const auto handedOn = [&](BonusType type, int boost) {
        // Outside the morph line the mere presence of a bonus row counts; its bonusValue is not
        // used, and the material's own boost is handed on.
        return sameLine || findBonus(tables, unit.unitId, type) ? boost : 0;
    };
    return {handedOn(BonusType::BoostHp, unit.additiveHp), handedOn(BonusType::BoostAttack, unit.additiveAttack),
            handedOn(BonusType::BoostSpeed, unit.additiveSpeed)};
}

Boosts reachedBoosts(const GrowthTables& tables, const GrowingUnit& target, const Materials& materials)
{
    Boosts sum{target.unit.additiveHp, target.unit.additiveAttack, target.unit.additiveSpeed};
    for (const GrowingUnit& material : materials) {
        const Boosts gained = inheritedBoosts(tables, target, material);
        sum = {add(sum.hp, gained.hp), add(sum.attack, gained.attack), add(sum.speed, gained.speed)};
    }
    // The limit applies to the total, including what the target already had: 90 with gains of 8
    // and 5 under a maximum of 100 gives 100.
    return {std::min(sum.hp, target.info.maxBoostHp), std::min(sum.attack, target.info.maxBoostAttack),
            std::min(sum.speed, target.info.maxBoostSpeed)};
}

int reachedLoot(const GrowthTables& tables, const GrowingUnit& target, const Materials& materials)
{
    int loot = target.unit.loot;
    for (const GrowingUnit& material : materials) {
        // Bonus rows play no part here, so a material from another line adds no loot.
        if (sharesMorphLine(tables, target, material))
            loot = add(loot, material.unit.loot);
    }
    return std::min(loot, target.info.maxLoot);
}

} // namespace formulas
