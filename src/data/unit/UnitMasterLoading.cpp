/*
 * Turns the master data, a keyed value holding lists of rows, into the tables that UnitManager
 * looks things up in. setUnitMasterData walks a list of keys and loaders, sets the bonus rate, and
 * then loads components and skills. The loaders mostly hand a row reader from the anonymous
 * namespace to readRows and assign the result, so a load replaces a table instead of merging into
 * it. Skills copy their components while they load, which is why the components have to be in
 * place first.
 */
#include "data/unit/UnitManager.h"

#include "data/Tables.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

using namespace eng;

namespace {

// Divides a percentage into a fraction, so a mod_percent of 25 is stored as 0.25.
constexpr float kPercent = 100.0f;

// The designated initialisers have to follow the order in which UnitInfo declares its fields, so a
// new column goes in at the place of its field, not at the end.
UnitInfo readUnitInfo(const Value& row)
{
    const UnitInfo info{
        .id = row["id"].asInt(),
        .name = row["name"].asString(),
        .maxLevel = row["max_level"].asInt(),
        .group = asEnum<Group>(row["unit_group"]),
        .gender = asEnum<Gender>(row["gender"]),
        .element = asEnum<Element>(row["element"]),
        .specialty = asEnum<Specialty>(row["specialty"]),
        .initialHp = row["initial_hp"].asInt(),
        .maxHp = row["max_hp"].asInt(),
        .initialAttack = row["initial_attack"].asInt(),
        .maxAttack = row["max_attack"].asInt(),
        .initialSpeed = row["initial_speed"].asInt(),
        .maxSpeed = row["max_speed"].asInt(),
        .maxBoostHp = row["max_boost_hp"].asInt(),
        .maxBoostAttack = row["max_boost_attack"].asInt(),
        .maxBoostSpeed = row["max_boost_speed"].asInt(),
        .initialLoot = row["initial_loot"].asInt(),
        .maxLoot = row["max_loot"].asInt(),
        .rarity = row["rarity"].asInt(),
        .sellPrice = row["sell_price"].asInt(),
        .launchType = asEnum<LaunchType>(row["launch_type"]),
        .abilityId = row["ability_id"].asInt(),
        .sortId = row["sort_id"].asInt(),
        .superPowerId = row["super_power_id"].asInt(),
        .powerId = row["power_id"].asInt(),
        .turns = row["turns"].asInt(),
        .centerX = row["center_x"].asInt(),
        .centerY = row["center_y"].asInt(),
        .collisionRadius = row["collision_radius"].asInt(),
    };
    // The gender is cast because a scoped enum does not convert by itself to the int that %d
    // expects.
    Util::log(format("UnitInfo loaded... unitID: %d, name: %s, max_level: %d, max boosts: %d/%d/%d, gender: %d",
                     info.id, info.name.c_str(), info.maxLevel, info.maxBoostHp, info.maxBoostAttack,
                     info.maxBoostSpeed, static_cast<int>(info.gender)));
    return info;
}

BonusUnit readBonusUnit(const Value& row)
{
    // The values are matched to the fields by position, as in the other readers without field
    // names. Swapping two ints would still compile and would fill the wrong fields.
    return {row["unit_id"].asInt(), asEnum<BonusType>(row["bonus_type"]), row["bonus_value"].asInt()};
}

EnhancementCost readEnhancementCost(const Value& row)
{
    return {row["base_rarity"].asInt(), row["material_rarity"].asInt(), row["initial_cost"].asInt(),
            row["secondary_cost"].asInt()};
}

EnhancementStats readEnhancementStats(const Value& row)
{
    // The cast comes before the division, so an integer rate keeps its fraction whatever the type
    // of the scale.
    return {row["rarity"].asInt(), asEnum<Specialty>(row["specialty"]), asEnum<StatType>(row["stats_type"]),
            static_cast<float>(row["rate"].asInt()) / EnhancementStats::kRateScale};
}

EnhancementOverload readEnhancementOverload(const Value& row)
{
    // Both dates are kept twice, as text and as a timestamp. The valid column is a number, and
    // only a value above zero turns the overload on.
    return {
        .id = row["id"].asInt(),
        .possibility = row["possibility"].asInt(),
        .multiplier = row["multiplier"].asFloat(),
        .startDate = row["start_date"].asString(),
        .endDate = row["end_date"].asString(),
        .startTimestamp = row["start_date_timestamp"].asInt(),
        .endTimestamp = row["end_date_timestamp"].asInt(),
        .valid = row["valid"].asInt() > 0,
    };
}

LevelupExp readLevelupExp(const Value& row)
{
    return {row["rarity"].asInt(), row["level"].asInt(), row["exp"].asInt()};
}

UnitSpeedConfiguration readSpeedConfiguration(const Value& row)
{
    return {
        .id = row["id"].asInt(),
        .launchType = asEnum<LaunchType>(row["launch_type"]),
        .friction = row["friction"].asFloat(),
        .boss = row["boss"].asFloat(),
        .enemy = row["enemy"].asFloat(),
        .party = row["party"].asFloat(),
        .shield = row["shield"].asFloat(),
        .wall = row["wall"].asFloat(),
    };
}

ComponentData readComponent(const Value& row)
{
    return {row["id"].asInt(), row["name"].asString(), asEnum<ComponentType>(row["type"]), row["level"].asInt(),
            row["mod_percent"].asFloat() / kPercent};
}

SkillMapData readSkillLink(const Value& row)
{
    return {row["skill_id"].asInt(), row["skill_component_id"].asInt()};
}

} // namespace

// Can run again with later master data. A key that is absent from the listed tables leaves the
// loaded rows alone, while the skill keys at the end are passed on without such a test.
void UnitManager::setUnitMasterData(const Value& master)
{
    struct Table {
        const char* key;
        void (UnitManager::*load)(const Value&);
        // Decides what an empty list means: true ignores it and keeps the rows already loaded,
        // false lets the loader run and empty its table.
        bool emptyListKeepsOldRows;
    };
    // A new table needs a row here and a loader with the same signature, since the loaders are
    // called through member pointers.
    static constexpr Table kTables[] = {
        {"unit", &UnitManager::setUnitInfo, false},
        {"unit_weak_spot", &UnitManager::setUnitWeakSpot, false},
        {"unit_bonus", &UnitManager::setBonusUnit, true},
        {"unit_enhancement_cost", &UnitManager::setEnhancementCost, true},
        {"unit_enhancement_exp", &UnitManager::setBaseExp, true},
        {"unit_enhancement_stats", &UnitManager::setEnhancementStats, true},
        {"unit_enhancement_overload", &UnitManager::setEnhancementOverload, true},
        {"unit_levelup_exp", &UnitManager::setLevelupExp, true},
        {"unit_evolution", &UnitManager::setUnitEvolution, true},
        {"unit_evolution_requirement", &UnitManager::setUnitEvolutionRequirement, true},
        {"unit_speed_configuration", &UnitManager::setUnitSpeedConfiguration, true},
    };
    for (const Table& table : kTables) {
        const Value& rows = master[table.key];
        // With an empty list under both "unit" and "unit_bonus", the unit loader runs and leaves
        // no units, while the bonus loader is skipped and the old bonus units stay.
        if (master.has(table.key) && !(rows.asList().empty() && table.emptyListKeepsOldRows))
            (this->*table.load)(rows);
    }
    // Zero is a rate like any other, so the presence of the key decides, not its value.
    if (master.has("exp_bonus_rate"))
        setExpBonusRate(master["exp_bonus_rate"].asFloat());

    // Skills are built from components, so these two keep their order.
    setSkillComponentInfo(master["skill_component"]);
    setSkillInfo(master["skill"], master["skill_map"]);
}

void UnitManager::setUnitInfo(const Value& rows)
{
    unitInfos_ = readRows(rows, readUnitInfo);
}

void UnitManager::setBonusUnit(const Value& rows)
{
    growth_.bonusUnits = readRows(rows, readBonusUnit);
}

void UnitManager::setEnhancementCost(const Value& rows)
{
    growth_.enhancementCosts = readRows(rows, readEnhancementCost);
}

// Maps the rarity of a material to the experience it gives. An entry that is already there is not
// overwritten by emplace, so a later row for the same rarity does not change it.
void UnitManager::setBaseExp(const Value& rows)
{
    growth_.baseExp.clear();
    for (const Value& row : rows.asList())
        growth_.baseExp.emplace(row["material_rarity"].asInt(), row["exp"].asInt());
}

void UnitManager::setEnhancementStats(const Value& rows)
{
    growth_.enhancementStats = readRows(rows, readEnhancementStats);
}

void UnitManager::setEnhancementOverload(const Value& rows)
{
    overloads_ = readRows(rows, readEnhancementOverload);
}

void UnitManager::setLevelupExp(const Value& rows)
{
    growth_.levelupExps = readRows(rows, readLevelupExp);
}

// Evolutions are found by the unit that morphs, not by their own id. The entry for id 0 goes in
// before the rows because emplace does not replace an existing key.
void UnitManager::setUnitEvolution(const Value& rows)
{
    // Id 0 stands for "no unit", so it never morphs, whatever the rows say.
    growth_.evolutions = {{0, UnitEvolution{}}};
    for (const Value& row : rows.asList()) {
        const UnitEvolution morph{row["unit_id"].asInt(), row["id"].asInt(), row["result_unit_id"].asInt(),
                                  row["base_unit_id"].asInt()};
        growth_.evolutions.emplace(morph.unitId, morph);
    }
    Util::log("Unit evolution data loaded.");
}

void UnitManager::setUnitEvolutionRequirement(const Value& rows)
{
    // The rows below are appended, so without this a second load would list each requirement
    // twice.
    requirementsByEvolutionId_.clear();
    for (const Value& row : rows.asList()) {
        // One evolution may need several items. Two rows with evolution_id 5 end up as two
        // requirements under key 5, in row order.
        requirementsByEvolutionId_[row["evolution_id"].asInt()].push_back(
            {row["game_item_id"].asInt(), row["quantity"].asInt()});
    }
    // Id 0 is the morph of a unit that has none, and needs nothing.
    requirementsByEvolutionId_[0].clear();
    Util::log("Unit evolution requirement data loaded.");
}

// Groups the weak spots by unit, since a unit can have several. The old groups are cleared first
// because the rows are appended to them.
void UnitManager::setUnitWeakSpot(const Value& rows)
{
    weakSpotsByUnitId_.clear();
    for (const Value& row : rows.asList()) {
        const UnitWeakSpot spot{row["id"].asInt(), row["unit_id"].asInt(), row["angle"].asInt()};
        Util::log(format("------ loading weak_spot weak_spot_id: %d, unit_id: %d, angle: %d", spot.id, spot.unitId,
                         spot.angle));
        weakSpotsByUnitId_[spot.unitId].push_back(spot);
    }
}

void UnitManager::setUnitSpeedConfiguration(const Value& rows)
{
    // Looked up by launch type, not by the id of the row. Keep::First is the rule for rows that
    // share a launch type.
    speedConfigurations_ =
        indexBy(readRows(rows, readSpeedConfiguration), &UnitSpeedConfiguration::launchType, Keep::First);
}

void UnitManager::setSkillComponentInfo(const Value& rows)
{
    components_ = indexBy(readRows(rows, readComponent), &ComponentData::id, Keep::First);
}

// Joins three tables: the map rows link a skill id to a component id, and the components come from
// components_. The skills hold copies, so loading components alone does not change skills that are
// already built.
void UnitManager::setSkillInfo(const Value& skills, const Value& skillMap)
{
    // Without components the skills would be built incomplete, so the ones already loaded are
    // kept.
    if (components_.empty())
        return;
    std::map<int, std::vector<ComponentData>> componentsBySkillId;
    // Links (7, 1) and (7, 4) give skill 7 the components 1 and 4, in the order of the rows.
    for (const SkillMapData& link : readRows(skillMap, readSkillLink))
        componentsBySkillId[link.skillId].push_back(getComponentDataById(link.componentId));

    // The index operator of the map creates a missing entry, so a skill without links gets an
    // empty component list.
    skills_ = readRows(skills, [&](const Value& row) {
        return SkillData{
            .id = row["id"].asInt(),
            .name = row["name"].asString(),
            .icon = row["icon"].asString(),
            .sound = row["sound"].asString(),
            .description = row["description"].asString(),
            .components = componentsBySkillId[row["id"].asInt()],
        };
    });
}
