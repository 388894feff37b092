/*
 * Tests the growth formulas and the walks along morph lines against one small set of tables,
 * without managers or a server. target() and material() build the units, and their rarity,
 * specialty, element and level decide which table rows apply. The expected numbers follow by hand
 * from kTables, so a changed row there changes the results of several tests.
 */
#include "data/formulas/Growth.h"

#include <gtest/gtest.h>

#include <limits>

using namespace formulas;

namespace {

constexpr int TARGET = 1; // Morphs into 2, which morphs into 3.
constexpr int kPlain = 10;
constexpr int kOtherPlain = 11;
constexpr int kExpBonus = 20;
constexpr int kHpAndSpeedBonus = 21;

// Costs are found by the target's rarity and then the material's: 100 for the first copy of a unit
// and 40 for a further one in the first row. Rows for rarity 4, and the level-up row for level 1,
// are there to show when a wrong row is picked. Level 4 has no row on purpose.
const GrowthTables kTables{
    .bonusUnits = {{kExpBonus, BonusType::Exp, 1001},
                   {kHpAndSpeedBonus, BonusType::BoostHp, 999},
                   {kHpAndSpeedBonus, BonusType::BoostSpeed, 999}},
    .enhancementCosts = {{3, 1, 100, 40}, {3, 2, 300, 70}, {4, 1, 9999, 9999}},
    .enhancementStats = {{3, Specialty::Power, StatType::Hp, 0.05f}, {3, Specialty::Speed, StatType::Attack, 0.5f}},
    .baseExp = {{1, 25}, {2, 60}},
    .levelupExps = {{3, 1, 77}, {3, 2, 100}, {3, 3, 200}, {3, 5, 400}, {4, 2, 1}},
    .evolutions = {{0, {}}, {1, {1, 101, 2, 1}}, {2, {2, 102, 3, 1}}, {7, {7, 107, 8, 7}}},
    .expBonusRate = 1.5f,
};

// Rarity 3 and Specialty::Power select the rows in kTables. The three boosts start at different
// values so that mixed-up stats show in the results.
GrowingUnit target(int level = 1, int levelupExp = 0)
{
    return {{.unitId = TARGET,
             .level = level,
             .levelupExp = levelupExp,
             .additiveHp = 1,
             .additiveAttack = 2,
             .additiveSpeed = 3,
             .loot = 1},
            {.id = TARGET,
             .maxLevel = 5,
             .element = Element::Fire,
             .specialty = Specialty::Power,
             .initialHp = 1000,
             .maxBoostHp = 30,
             .maxBoostAttack = 50,
             .maxBoostSpeed = 70,
             .maxLoot = 10,
             .rarity = 3}};
}

// The default element differs from the target's, so the element bonus stays out unless a case asks
// for Fire. A default material gives 25 experience and costs 100.
GrowingUnit material(int unitId, int rarity = 1, int level = 1, Element element = Element::Water)
{
    return {{.unitId = unitId, .level = level, .additiveHp = 10, .additiveAttack = 20, .additiveSpeed = 30, .loot = 4},
            {.id = unitId, .element = element, .rarity = rarity}};
}

// Two Fire materials give 74, not 75, because 25 * 1.5 is cut to 37 for each. Four materials with
// one unit used three times cost 100 + 100 + 40 + 40 = 280. A boost unit adds its own 10 and 30,
// not the 999 of its rows. In the last case hp 31, attack 62, speed 93 and loot 13 are cut to the
// target's limits.
TEST(GrowthFormulas, WhatMaterialsGiveAndCost)
{
    const struct {
        const char* name;
        Materials materials;
        int exp;
        int cost;
        Boosts boosts;
        int loot;
    } cases[] = {
        {"nothing", {}, 0, 0, {1, 2, 3}, 1},
        {"base experience times level", {material(kPlain, 2, 3)}, 180, 300, {1, 2, 3}, 1},
        {"the element bonus is truncated for each material",
         {material(kPlain, 1, 1, Element::Fire), material(kOtherPlain, 1, 1, Element::Fire)},
         74,
         200,
         {1, 2, 3},
         1},
        {"a bonus row ignores the level", {material(kExpBonus, 1, 9)}, 1001, 100, {1, 2, 3}, 1},
        {"a bonus row gets the element bonus", {material(kExpBonus, 1, 9, Element::Fire)}, 1501, 100, {1, 2, 3}, 1},
        {"a rarity without rows", {material(kPlain, 6, 4)}, 0, 0, {1, 2, 3}, 1},
        {"further copies are cheaper",
         {material(kPlain), material(kOtherPlain), material(kPlain), material(kPlain)},
         100,
         280,
         {1, 2, 3},
         1},
        {"a boost unit hands on its own boosts", {material(kHpAndSpeedBonus)}, 25, 100, {11, 2, 33}, 1},
        {"the last form of the line", {material(3)}, 25, 100, {11, 22, 33}, 5},
        {"another line", {material(7)}, 25, 100, {1, 2, 3}, 1},
        {"caps", {material(TARGET), material(2), material(3)}, 75, 300, {30, 50, 70}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gainedExp(kTables, target(), c.materials), c.exp);
        EXPECT_EQ(enhancementCost(kTables, target(), c.materials), c.cost);
        EXPECT_EQ(reachedBoosts(kTables, target(), c.materials), c.boosts);
        EXPECT_EQ(reachedLoot(kTables, target(), c.materials), c.loot);
    }
    // A target at its maximum level 5 gains nothing, even from a bonus row.
    EXPECT_EQ(gainedExp(kTables, target(5), {material(kExpBonus)}), 0);
}

// Reaching level 2 takes 100, level 3 another 200 and level 5 another 400. A gain of 300 therefore
// ends at level 4 with nothing left, and 5000 leaves 4300 at the maximum. With no gain, a stored
// surplus of 150 stays as it is, and a unit already at the maximum ignores the gain.
TEST(GrowthFormulas, LevelReached)
{
    const struct {
        int level, levelupExp, gained;
        LevelProgress reached;
    } cases[] = {
        {1, 0, 99, {1, 99}},     {1, 0, 100, {2, 0}},   {1, 60, 50, {2, 10}}, {1, 0, 300, {4, 0}}, // Level 4 is free.
        {1, 0, 5000, {5, 4300}}, {1, 150, 0, {1, 150}}, {5, 0, 900, {5, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reachedLevel(kTables, target(c.level, c.levelupExp), c.gained), c.reached) << "gain " << c.gained;
    // The row with 77 for level 1 must not be charged.
    EXPECT_EQ(expNeeded(kTables, 3, 1), 0);
}

TEST(GrowthFormulas, LevelsWithoutARowArePassedInOneStep)
{
    using Limits = std::numeric_limits<int>;
    // The range covers nearly all int values, so a loop that climbs level by level would take
    // billions of rounds, and a plain difference of the two levels would overflow.
    GrowingUnit unit = target(Limits::min());
    unit.info.maxLevel = Limits::max();
    EXPECT_EQ(reachedLevel(kTables, unit, 150), (LevelProgress{2, 50}));
    EXPECT_EQ(reachedLevel(kTables, unit, 5000), (LevelProgress{Limits::max(), 4300}));
}

TEST(GrowthFormulas, StatsGrowByCompoundInterest)
{
    const UnitInfo info = target().info;
    EXPECT_EQ(statAtLevel(kTables, info, StatType::Hp, 1), 1000);
    // 1000 * 1.05^2 is 1102.5 and is cut to 1102. Level 5000 would exceed the int range and gives
    // its maximum instead.
    EXPECT_EQ(statAtLevel(kTables, info, StatType::Hp, 3), 1102);
    EXPECT_EQ(statAtLevel(kTables, info, StatType::Hp, 11), 1628);
    EXPECT_EQ(statAtLevel(kTables, info, StatType::Hp, 5000), std::numeric_limits<int>::max());
    // The Attack row belongs to Specialty::Speed, so there is no growth rate for this unit and no
    // value.
    EXPECT_EQ(statAtLevel(kTables, info, StatType::Attack, 2), std::nullopt);
}

TEST(MorphLines, MembersAndSteps)
{
    const struct {
        int a, b;
        bool same;
    } cases[] = {{1, 2, true},  {1, 3, true},  {2, 3, true},  {9, 9, true},
                 {1, 7, false}, {3, 7, false}, {3, 8, false}, {0, 3, false}};
    // Checks both argument orders, since the table links run forward only. Unit 9 has no record
    // and still matches itself, while 0 must not join a line through the default record.
    for (const auto& c : cases) {
        EXPECT_EQ(isOnSameMorphLine(kTables.evolutions, c.a, c.b), c.same) << c.a << " and " << c.b;
        EXPECT_EQ(isOnSameMorphLine(kTables.evolutions, c.b, c.a), c.same) << c.b << " and " << c.a;
    }
    // The pair holds the steps already taken and the steps of the whole line. Unit 3 ends its line
    // and has no record of its own, which gives 0 and 0.
    EXPECT_EQ(evolutionStep(kTables.evolutions, 1), std::pair(0, 2));
    EXPECT_EQ(evolutionStep(kTables.evolutions, 2), std::pair(1, 2));
    EXPECT_EQ(evolutionStep(kTables.evolutions, 3), std::pair(0, 0));
}

TEST(MorphLines, WalksEndOnCyclesAndOnTheDefaultRecord)
{
    // Units 1 and 2 morph into each other, and 5 leads to the default record under 0. The walks
    // must stop in both cases, and the cycle still counts as two steps.
    const EvolutionTable broken{{0, {}}, {1, {1, 101, 2, 1}}, {2, {2, 102, 1, 1}}, {5, {5, 105, 0, 5}}};
    EXPECT_FALSE(isOnSameMorphLine(broken, 1, 9));
    EXPECT_FALSE(isOnSameMorphLine(broken, 5, 9));
    EXPECT_EQ(evolutionStep(broken, 2), std::pair(1, 2));
    EXPECT_EQ(evolutionStep(broken, 5), std::pair(0, 1));
}

} // namespace
