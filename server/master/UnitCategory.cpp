/*
 * Builds the unit category: the units themselves and the tables for enhancement, levels,
 * overloads, morphs, skills, weak spots and launch physics. Most tables map one record to one row
 * through rowsOf. Skills and morphs are different, since one record feeds several tables joined by
 * ids, so their functions add to the finished category object directly. The week affects only the
 * overload dates. Ids counted from a list's size depend on the order of the world's records, and
 * they shift when a record is inserted.
 */
#include "server/master/Categories.h"

#include <cmath>
#include <optional>

namespace server::master {
namespace {

Json unitRow(const UnitInfo& unit)
{
    // Takes the derived UnitInfo rather than the stored UnitKind; unitCategory gets it from
    // World::infoOf.
    return Json::object({
        {"id", unit.id},
        {"name", unit.name},
        {"max_level", unit.maxLevel},
        {"unit_group", unit.group},
        {"gender", unit.gender},
        {"element", unit.element},
        {"specialty", unit.specialty},
        {"initial_hp", unit.initialHp},
        {"max_hp", unit.maxHp},
        {"initial_attack", unit.initialAttack},
        {"max_attack", unit.maxAttack},
        {"initial_speed", unit.initialSpeed},
        {"max_speed", unit.maxSpeed},
        {"max_boost_hp", unit.maxBoostHp},
        {"max_boost_attack", unit.maxBoostAttack},
        {"max_boost_speed", unit.maxBoostSpeed},
        {"initial_loot", unit.initialLoot},
        {"max_loot", unit.maxLoot},
        {"rarity", unit.rarity},
        {"sell_price", unit.sellPrice},
        {"launch_type", unit.launchType},
        {"ability_id", unit.abilityId},
        {"sort_id", unit.sortId},
        {"super_power_id", unit.superPowerId},
        {"power_id", unit.powerId},
        {"turns", unit.turns},
        {"center_x", unit.centerX},
        {"center_y", unit.centerY},
        {"collision_radius", unit.collisionRadius},
    });
}

void addSkills(Json& category, const World& world)
{
    Json components = Json::array();
    Json links = Json::array();
    // Splits each skill into numbered components and links to them. A skill with two parts
    // followed by one with a single part gives the components 1, 2 and 3, with the first skill
    // linked to 1 and 2. A skill without parts still gets its row in "skill", but no link.
    for (const Skill& skill : world.skills) {
        for (const SkillPart& part : skill.parts) {
            // Fixed before the push, because the component and its link must carry the same
            // number, and the size grows in between.
            const std::size_t id = components.size() + 1;
            components.push(Json::object({{"id", id},
                                          {"name", skill.name},
                                          {"type", part.type},
                                          {"level", part.level},
                                          {"mod_percent", part.percent}}));
            links.push(Json::object({{"skill_id", skill.id}, {"skill_component_id", id}}));
        }
    }
    category.set("skill_component", components).set("skill_map", links);
    category.set("skill", rowsOf(world.skills, [](const Skill& skill) {
                     return Json::object({{"id", skill.id},
                                          {"name", skill.name},
                                          {"icon", skill.icon},
                                          {"sound", ""},
                                          {"description", skill.description}});
                 }));
}

Json bonusRow(const BonusUnit& row)
{
    return Json::object({{"unit_id", row.unitId}, {"bonus_type", row.bonusType}, {"bonus_value", row.bonusValue}});
}

Json costRow(const EnhancementCost& row)
{
    return Json::object({{"base_rarity", row.baseRarity},
                         {"material_rarity", row.materialRarity},
                         {"initial_cost", row.initialCost},
                         {"secondary_cost", row.secondaryCost}});
}

Json materialExpRow(const Rarity& rarity)
{
    // The experience is a property of the rarity itself, so this table has one row for each rarity
    // in the world.
    return Json::object({{"material_rarity", rarity.id}, {"exp", rarity.materialExp}});
}

Json rateRow(const EnhancementStats& row)
{
    // The client gets a whole number, so the rate is scaled and rounded. Cutting off the fraction
    // could lose one: with a scale of 100, 0.29 comes out slightly below 29 in binary and would
    // turn into 28.
    return Json::object({{"rarity", row.rarity},
                         {"specialty", row.specialty},
                         {"stats_type", row.statType},
                         {"rate", std::lround(row.rate * EnhancementStats::kRateScale)}});
}

Json levelExpRow(const LevelupExp& row)
{
    return Json::object({{"rarity", row.rarity}, {"level", row.level}, {"exp", row.exp}});
}

void addOverloadRow(Json& rows, const Overload& overload, Time start, std::optional<Time> end)
{
    // A missing end becomes an empty date and the timestamp "0". The timestamps are written as
    // text here, unlike those of the quest events, which are numbers.
    rows.push(Json::object({{"id", rows.size() + 1},
                            {"possibility", overload.chancePercent},
                            {"multiplier", overload.multiplier},
                            {"start_date", timeText(start)},
                            {"end_date", end ? timeText(*end) : ""},
                            {"start_date_timestamp", std::to_string(start)},
                            {"end_date_timestamp", std::to_string(end.value_or(0))},
                            {"valid", 1}}));
}

/// The client knows only dates, so daily hours become a row for each day. They reach into the next week, for a game
/// that is left running.
Json overloadRows(const World& world, int week)
{
    Json rows = Json::array();
    for (const Overload& overload : world.overloads) {
        if (overload.isAllDay()) {
            // One row is enough for an overload that never pauses: it starts at time 0 and has no
            // end.
            addOverloadRow(rows, overload, 0, std::nullopt);
            continue;
        }
        // Covers the given week and the one after it, so an overload with daily hours gets a row
        // for each of those days. For hours from 18 to 20, each row runs from 18:00 to 20:00 of
        // its day, and 24 as the end means the next midnight. The end hour has to be later than
        // the start hour, since both are added to the same day.
        for (Time day = startOfWeek(week); day < startOfWeek(week + 2); day += kSecondsPerDay)
            addOverloadRow(rows, overload, day + overload.fromHour * kSecondsPerHour,
                           day + overload.untilHour * kSecondsPerHour);
    }
    return rows;
}

Json physicsRow(const LaunchPhysics& row)
{
    // There is one record for each launch type, and its id is that type, so the same value fills
    // both fields.
    return Json::object({{"id", row.id},
                         {"launch_type", row.id},
                         {"friction", row.friction},
                         {"boss", row.boss},
                         {"enemy", row.enemy},
                         {"party", row.party},
                         {"shield", row.shield},
                         {"wall", row.wall}});
}

void addMorphs(Json& category, const World& world)
{
    Json morphs = Json::array();
    Json costs = Json::array();
    // The key is the unit that morphs, and the value says what it becomes. The price isn't stored
    // with the morph but with the unit, so each key must exist among the world's units.
    for (const auto& [unitId, morph] : world.growth.evolutions) {
        morphs.push(Json::object({{"id", morph.id},
                                  {"unit_id", unitId},
                                  {"result_unit_id", morph.resultUnitId},
                                  {"base_unit_id", morph.baseUnitId}}));
        // One row for each item of the price, tied to the morph by its id. A unit without a price
        // simply adds no rows.
        for (const Goods& cost : world.units.at(unitId).morphCost)
            costs.push(Json::object(
                {{"evolution_id", morph.id}, {"game_item_id", cost.gameItemId}, {"quantity", cost.quantity}}));
    }
    category.set("unit_evolution", morphs).set("unit_evolution_requirement", costs);
}

Json weakSpotRows(const World& world)
{
    Json rows = Json::array();
    // A unit with three weak spots gives three rows, and one without any gives none. The ids count
    // across all units.
    for (const UnitKind& unit : world.units)
        for (int angle : unit.weakSpots)
            rows.push(Json::object({{"id", rows.size() + 1}, {"unit_id", unit.id}, {"angle", angle}}));
    return rows;
}

} // namespace

Json unitCategory(const World& world, int week)
{
    // The names are the keys that the client looks up. The entry "exp_bonus_rate" is a bare value
    // among the tables.
    Json category = Json::object({
        {"unit", rowsOf(world.units, [&](const UnitKind& unit) { return unitRow(world.infoOf(unit)); })},
        {"unit_bonus", rowsOf(world.growth.bonusUnits, bonusRow)},
        {"unit_enhancement_cost", rowsOf(world.growth.enhancementCosts, costRow)},
        {"unit_enhancement_exp", rowsOf(world.rarities, materialExpRow)},
        {"unit_enhancement_stats", rowsOf(world.growth.enhancementStats, rateRow)},
        {"unit_enhancement_overload", overloadRows(world, week)},
        {"unit_levelup_exp", rowsOf(world.growth.levelupExps, levelExpRow)},
        {"exp_bonus_rate", world.rules.sameElementExpRate},
        {"unit_weak_spot", weakSpotRows(world)},
        {"unit_speed_configuration", rowsOf(world.physics, physicsRow)},
    });
    // These two add five more tables to the object. Their keys differ from those above and from
    // each other's, so neither call replaces a table and their order doesn't matter.
    addMorphs(category, world);
    addSkills(category, world);
    return category;
}

} // namespace server::master
