/*
 * Builds the world from its folder and answers the questions that need more than one record.
 * Loading follows the order of dependence: enemies, for instance, look up units and skills, so
 * they come later. Once the records are complete, they are turned into tables for the shared
 * formulas, on which the stats at a level rest.
 */
#include "server/world/World.h"

#include "server/world/load/Loader.h"

#include <list>
#include <set>

namespace server {
namespace {

/// By name, which is also the order in which the client lists the maps.
std::set<std::string> mapFiles(const std::filesystem::path& folder)
{
    // A directory is walked in no fixed order, so the set does the sorting. With the error code, a
    // missing folder throws nothing here but leaves the set empty, which the check below reports.
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "maps", error))
        if (entry.path().extension() == ".json")
            names.insert("maps/" + entry.path().filename().string());
    if (names.empty())
        throw WorldError("maps: there is no map in " + (folder / "maps").string());
    return names;
}

// Fills in what the record states by itself. The stats at the highest level and the collision
// circle are left to infoOf(). statsAt() has to start from here, since infoOf() calls it and the
// two would otherwise call each other without end.
UnitInfo describe(const UnitKind& unit)
{
    UnitInfo info;
    info.id = unit.id;
    info.name = unit.name;
    info.maxLevel = unit.maxLevel;
    info.group = static_cast<Group>(unit.group);
    info.gender = static_cast<Gender>(unit.gender);
    info.element = static_cast<Element>(unit.element);
    info.specialty = static_cast<Specialty>(unit.specialty);
    info.initialHp = unit.initial.hp;
    info.initialAttack = unit.initial.attack;
    info.initialSpeed = unit.initial.speed;
    info.maxBoostHp = unit.maxBoost.hp;
    info.maxBoostAttack = unit.maxBoost.attack;
    info.maxBoostSpeed = unit.maxBoost.speed;
    info.initialLoot = unit.initialLoot;
    info.maxLoot = unit.maxLoot;
    info.rarity = unit.rarity;
    info.sellPrice = unit.sellPrice;
    info.launchType = static_cast<LaunchType>(unit.launchType);
    info.abilityId = unit.abilityId;
    info.sortId = unit.id;
    info.superPowerId = unit.superPowerId;
    info.powerId = unit.powerId;
    info.turns = unit.turns;
    return info;
}

} // namespace

World World::load(const std::filesystem::path& folder)
{
    // A list never moves its elements, so opening one more file cannot disturb an earlier one that
    // is still being read.
    std::list<WorldFile> files;
    const auto open = [&](const std::string& name) { return files.emplace_back(folder, name).root(); };

    Loader loader;
    const Field items = open("items.json");
    const Field growthFile = open("growth.json");
    loadMaterials(loader, items);
    loadSkills(loader, open("skills.json"));
    loadGrowth(loader, growthFile);
    loadUnits(loader, open("units.json"), growthFile);
    loadBundles(loader, items);
    loadEnemies(loader, open("enemies.json"));
    for (const std::string& name : mapFiles(folder))
        loadMap(loader, open(name));
    loadShop(loader, open("shop.json"));
    loadPlayers(loader, open("players.json"));
    loadGoals(loader, open("goals.json"));
    loadNotices(loader, open("notices.json"));
    // Waits for the last loader, because the items and the growth file are each read in two turns.
    for (WorldFile& file : files)
        file.root().checkAllRead();

    buildGrowthTables(loader.world);
    // The move is spelled out because a member of a local object would otherwise be copied.
    return std::move(loader.world);
}

std::vector<Goods> World::goodsOf(const Prize& prize) const
{
    // Works on a copy, so the reward itself keeps its amounts. A bundle with 5 of an item, given 3
    // times, yields 15.
    std::vector<Goods> goods = rewards.at(prize.rewardId).contents;
    for (Goods& part : goods)
        part.quantity *= prize.quantity;
    return goods;
}

UnitInfo World::infoOf(const UnitKind& unit) const
{
    UnitInfo info = describe(unit);
    const Stats grown = statsAt(unit, unit.maxLevel);
    info.maxHp = grown.hp;
    info.maxAttack = grown.attack;
    info.maxSpeed = grown.speed;
    info.centerX = unitCircle.centerX;
    info.centerY = unitCircle.centerY;
    info.collisionRadius = unitCircle.radius;
    return info;
}

Stats World::statsAt(const UnitKind& unit, int level) const
{
    const UnitInfo info = describe(unit);
    const auto stat = [&](StatType type) { return formulas::statAtLevel(growth, info, type, level).value(); };
    return {stat(StatType::Hp), stat(StatType::Attack), stat(StatType::Speed)};
}

const PlayerLevel& World::levelForExp(int exp) const
{
    // Level 1 is the floor, and the last row that fits wins, so the rows must stand in rising
    // order. With levels starting at 0, 100 and 250, a total of 180 gives level 2.
    const PlayerLevel* reached = &playerLevels.at(1);
    for (const PlayerLevel& level : playerLevels)
        if (level.exp <= exp)
            reached = &level;
    return *reached;
}

} // namespace server
