/*
 * Reads rarities, overloads and launch physics, and works out growth rates, prices and experience
 * for each level from a few figures a row. A separate step then spreads the finished records over
 * the tables of the shared formulas. It stands apart because it also needs the units and the
 * rules, and units are loaded after the rarities.
 */
#include "server/world/load/Loader.h"

#include <cmath>

namespace server {
namespace {

constexpr int kHighestUnitLevel = 99;

/// The rate a level at which a stat reaches `percent` of its first value at the highest level.
int rateFor(int percent, int maxLevel)
{
    // Growth compounds over the maxLevel - 1 steps from level 1, so the root of that degree is
    // taken. To reach 400 percent at level 3 takes two steps: the factor is 2 and the rate 1,
    // stored as 100,000. A highest level of 1 would divide by zero, which is why readRarity() asks
    // for at least 2.
    const double factor = std::pow(percent / 100.0, 1.0 / (maxLevel - 1));
    return static_cast<int>(std::lround((factor - 1) * EnhancementStats::kRateScale));
}

void readGrowthRates(Rarity& rarity, const Stats& growth, const Field& specialties)
{
    int expected = 1;
    for (const Field& row : specialties.list(kSpecialtyCount, kSpecialtyCount)) {
        // The rates are stored by position and later read back by specialty number, so a row out
        // of order would give its growth to another specialty.
        row.check(row["name"].word(kSpecialtyWords) == expected, "the specialties must keep their order");
        // Added to the rarity's percentage before the root is taken: 300 and an extra 50 make a
        // target of 350 percent.
        const Stats extra = readStats(row["extra_growth"], 0);
        rarity.growthRates.at(expected++ - 1) = {rateFor(growth.hp + extra.hp, rarity.maxLevel),
                                                 rateFor(growth.attack + extra.attack, rarity.maxLevel),
                                                 rateFor(growth.speed + extra.speed, rarity.maxLevel)};
    }
}

void readPrices(Rarity& rarity, int basePrice, const Field& enhancement)
{
    const int step = enhancement["price_percent_per_material_rarity"].integer(0, 1000);
    const int repeatPercent = enhancement["repeat_price_percent"].integer(1, 1000);
    for (int index = 0; index < kRarityCount; ++index) {
        // Whole credits, with fractions cut off. A base price of 250 with a step of 50 gives 375
        // at index 1, and a repeat percentage of 50 then gives 187. The ranges allowed for the
        // inputs keep the products within a 32-bit int.
        const int first = basePrice * (100 + step * index) / 100;
        rarity.prices.at(index) = {first, first * repeatPercent / 100};
    }
}

Rarity readRarity(const Field& row, const Field& growth)
{
    Rarity rarity;
    rarity.id = row["id"].integer(1, kRarityCount);
    rarity.maxLevel = row["max_level"].integer(2, kHighestUnitLevel);
    rarity.materialExp = row["material_exp"].integer();
    rarity.sellPrice = row["sell_price"].integer();
    rarity.maxBoost = readStats(row["max_boost"], 0);
    // The entry for level 0 is a filler that makes the index equal the level. Level 1 also costs
    // 0; with a "level_exp" of 100, level 2 takes 100 and level 3 takes 200.
    rarity.levelExp = {0};
    for (int level = 1; level <= rarity.maxLevel; ++level)
        rarity.levelExp.push_back(row["level_exp"].integer(1, 100'000) * (level - 1));
    readGrowthRates(rarity, readStats(row["growth"], 100), growth["specialties"]);
    readPrices(rarity, row["enhance_price"].integer(1, 20'000), growth["enhancement"]);
    return rarity;
}

Overload readOverload(const Field& row)
{
    Overload overload{row["id"].integer(), row["chance"].integer(1, 100), row["multiplier"].number(1, 10)};
    // Without hours the overload keeps its defaults and lasts all day. Otherwise the end lies at
    // least an hour after the start, so the span is never empty and cannot run past midnight.
    if (const Field hours = row["hours"]; hours.present()) {
        overload.fromHour = hours.at(0).integer(0, kHoursPerDay - 1);
        overload.untilHour = hours.at(1).integer(overload.fromHour + 1, kHoursPerDay);
    }
    return overload;
}

LaunchPhysics readPhysics(const Field& row)
{
    // Without friction a shot would never come to rest.
    constexpr double kLeastFriction = 0.01;
    const auto loss = [&](const char* key) { return row[key].number(0, 100); };
    // The values are matched to the members of LaunchPhysics by position alone, so both orders
    // must change together.
    return {row["launch"].word(kLaunchWords),
            row["friction"].number(kLeastFriction, 40),
            loss("boss"),
            loss("enemy"),
            loss("party"),
            loss("shield"),
            loss("wall")};
}

void addRarityTables(formulas::GrowthTables& tables, const Rarity& rarity)
{
    tables.baseExp[rarity.id] = rarity.materialExp;
    // Starts at 2, since no unit has to gain experience to reach level 1.
    for (int level = 2; level <= rarity.maxLevel; ++level)
        tables.levelupExps.push_back({rarity.id, level, rarity.levelExp.at(level)});
    for (int material = 1; material <= kRarityCount; ++material) {
        const EnhancementPrice& price = rarity.prices.at(material - 1);
        tables.enhancementCosts.push_back({rarity.id, material, price.first, price.repeat});
    }
    for (int specialty = 1; specialty <= kSpecialtyCount; ++specialty) {
        const auto addRate = [&](StatType stat, int rate) {
            // Turns the rate from 100,000ths back into a fraction: 5,000 becomes 0.05.
            tables.enhancementStats.push_back({rarity.id, static_cast<Specialty>(specialty), stat,
                                               static_cast<float>(rate) / EnhancementStats::kRateScale});
        };
        const Stats& rates = rarity.growthRates.at(specialty - 1);
        addRate(StatType::Hp, rates.hp);
        addRate(StatType::Attack, rates.attack);
        addRate(StatType::Speed, rates.speed);
    }
}

} // namespace

void loadGrowth(Loader& loader, const Field& growth)
{
    World& world = loader.world;
    for (const Field& row : growth["rarities"].list(kRarityCount))
        row.addTo(world.rarities, readRarity(row, growth));
    for (const Field& row : growth["overloads"].list())
        row.addTo(world.overloads, readOverload(row));
    for (const Field& row : growth["physics"].list(kLaunchWords.size()))
        row.addTo(world.physics, readPhysics(row));
}

// Call it once, when rules, rarities and units are all in place. It appends to the lists, so a
// second call would double their rows.
void buildGrowthTables(World& world)
{
    formulas::GrowthTables& tables = world.growth;
    tables.expBonusRate = static_cast<float>(world.rules.sameElementExpRate);
    for (const Rarity& rarity : world.rarities)
        addRarityTables(tables, rarity);
    for (const UnitKind& unit : world.units) {
        // Units without a bonus and last forms get no row in the respective table.
        if (unit.bonus != UnitBonus::None)
            tables.bonusUnits.push_back({unit.id, static_cast<BonusType>(unit.bonus), unit.bonusValue});
        if (unit.morphsInto != 0)
            tables.evolutions[unit.id] = {unit.id, unit.id, unit.morphsInto, unit.lineId};
    }
}

} // namespace server
