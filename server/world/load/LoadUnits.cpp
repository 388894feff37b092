/*
 * Builds the unit kinds and registers each one as a game item. loadUnits works in two passes,
 * because a morph may lead to a unit further down in the file: the first reads all rows into a
 * table of its own, and the second adds what depends on other units, namely the line and the morph
 * cost, and moves the result into the world. Skills, rarities, materials and currencies must be
 * loaded before, as units and costs look them up.
 */
#include "server/world/load/Loader.h"

namespace server {
namespace {

const Field::Words kGroupWords{"alien", "amp", "avian", "beast", "celestial", "cyborg", "human", "machine", "mariner"};

/// The morph screen has room for six materials, and shows the credits apart.
constexpr std::size_t kMostMorphCosts = 7;
constexpr int kFullCircle = 360;

/// A morph is priced by the rarity that it leads to. "crystal" and "gem" mean those of the unit's own element.
std::vector<Goods> readMorphCost(const Loader& loader, const Field& cost, const std::string& element)
{
    std::vector<Goods> goods;
    for (const auto& [key, quantity] : cost.members()) {
        const bool elemental = key == "crystal" || key == "gem";
        // For a fire unit "crystal" becomes "fire-crystal", while other keys are used as they
        // stand. The key must be registered, and find gives null if its id is no game item, so the
        // check below tests the pointer before its type. The use of item->id after it relies on a
        // failed check not returning.
        const GameItem* item =
            loader.world.gameItems.find(loader.rewardKeys.idOf(elemental ? element + "-" + key : key, cost));
        quantity.check(item && (item->type == ItemType::Material || item->type == ItemType::Credits),
                       "a morph is paid with materials and credits only");
        goods.push_back({item->id, quantity.integer()});
    }
    cost.check(goods.size() <= kMostMorphCosts, "has more entries than the morph screen can show");
    return goods;
}

void readSkills(UnitKind& unit, const Field& row, const World& world)
{
    unit.powerId = row["bump"].idIn(world.skills, "skill");
    // loadSkills accepts a skill without an icon, so the need for one can be checked only where
    // the skill is used as a bump combo.
    row["bump"].check(!world.skills.at(unit.powerId).icon.empty(), "a bump combo needs a skill with an icon");
    unit.superPowerId = row["super"].idIn(world.skills, "skill");
    unit.turns = row["turns"].integer(1, 99);
    if (row["ability"].present())
        unit.abilityId = row["ability"].idIn(world.skills, "skill");
}

/// A boost amp carries its whole value as a boost; a fighter starts with a small share of its own stats.
Stats initialBoost(const UnitKind& unit, int percentOfStats)
{
    // Whole-number division drops the rest: 1050 health at 5 percent gives a boost of 52. The
    // speed of a fighter gets no boost.
    if (unit.bonus == UnitBonus::None)
        return {unit.initial.hp * percentOfStats / 100, unit.initial.attack * percentOfStats / 100, 0};
    // At most one of the three values is set. An attack amp of 300 gets {0, 300, 0}, and an amp
    // with the exp bonus gets zeros throughout.
    const auto valueIf = [&](UnitBonus bonus) { return unit.bonus == bonus ? unit.bonusValue : 0; };
    return {valueIf(UnitBonus::Hp), valueIf(UnitBonus::Attack), valueIf(UnitBonus::Speed)};
}

void readGrowth(UnitKind& unit, const Field& row, const Rarity& rarity, const Field& enhancement)
{
    // The bonus has to be read first, since both the level limit and the initial boost depend on
    // it. A unit with any bonus stays at level 1, whatever its rarity allows.
    if (const Field bonus = row["bonus"]; bonus.present()) {
        unit.bonus = static_cast<UnitBonus>(bonus.at(0).word({"exp", "hp", "attack", "speed"}));
        unit.bonusValue = bonus.at(1).integer();
    }
    unit.maxLevel = unit.bonus == UnitBonus::None ? rarity.maxLevel : 1;
    unit.initial = readStats(row["stats"], 1);
    unit.initialBoost = initialBoost(unit, enhancement["boost_percent_of_stats"].integer(0, 20));
    unit.maxBoost = rarity.maxBoost;
    unit.sellPrice = rarity.sellPrice;
    unit.initialLoot = enhancement["initial_loot"].integer(0, 100);
    // The initial loot is the lower limit, so the range from initial to maximum can be empty but
    // never reversed.
    unit.maxLoot = enhancement["max_loot"].integer(unit.initialLoot, 100);
}

UnitKind readUnit(const Field& row, const World& world, const Field& enhancement)
{
    UnitKind unit;
    unit.id = row["id"].integer();
    unit.name = row["name"].text();
    row["shape"].text(); // Only the content tool uses it.
    unit.element = row["element"].word(kElementWords);
    unit.group = row["group"].word(kGroupWords);
    unit.gender = row["gender"].wordOr(0, {"male", "female"});
    unit.specialty = row["specialty"].word(kSpecialtyWords);
    unit.launchType = row["launch"].word(kLaunchWords);
    unit.rarity = row["rarity"].integer(1, kRarityCount);
    // 0 means that the unit does not morph. The target may be a later row, so earlierForms looks
    // it up once all units are read.
    unit.morphsInto = row["morphs_into"].integerOr(0, 1);
    // Angles run from 0 to 359. 360 is refused, as it would be a second number for the same
    // direction as 0.
    for (const Field& angle : row["weak_spots"].list())
        unit.weakSpots.push_back(angle.integer(0, kFullCircle - 1));
    readSkills(unit, row, world);
    // Needs the rarity read above, which decides the level limit, the boost limit and the selling
    // price.
    readGrowth(unit, row, world.rarities.at(unit.rarity), enhancement);
    return unit;
}

/// The form that each morphed unit comes from. Rarity rises along a line, so no line can run in a circle.
std::map<int, int> earlierForms(const std::vector<Field>& rows, const Table<UnitKind>& units)
{
    std::map<int, int> earlier;
    for (const Field& row : rows) {
        const UnitKind& unit = units.at(row["id"].integer());
        if (unit.morphsInto == 0)
            continue;
        const Field link = row["morphs_into"];
        link.check(units.at(link.idIn(units, "unit")).rarity > unit.rarity, "a morph must lead to a higher rarity");
        // emplace leaves an existing entry alone and reports false, so each unit has at most one
        // earlier form and the way back along a line is unique. Morphs from 1 to 2 and from 2 to 3
        // give {2: 1, 3: 2}.
        link.check(earlier.emplace(unit.morphsInto, unit.id).second, "another unit already morphs into that one");
    }
    return earlier;
}

/// By element, then by rarity of the result.
std::map<std::pair<int, int>, std::vector<Goods>> readMorphCosts(const Loader& loader, const Field& rarities)
{
    std::map<std::pair<int, int>, std::vector<Goods>> costs;
    for (const Field& row : rarities.list()) {
        const int rarity = row["id"].integer();
        const Field cost = row["morph_cost"];
        // Only rarity 1 may go without a cost: a morph must raise the rarity, so none can lead
        // there.
        cost.check(rarity == 1 || !cost.members().empty(), "is missing");
        int element = 0;
        // Counts the elements from 1, as word() does for the unit's own element, so the keys
        // match. The cost of a water unit that morphs into rarity 3 is under {2, 3}.
        for (std::string_view word : kElementWords)
            costs[{++element, rarity}] = readMorphCost(loader, cost, std::string(word));
    }
    return costs;
}

CollisionCircle readCircle(const Field& canvas)
{
    // The size is read first because it limits the centre and the radius.
    const int size = canvas["size"].integer();
    return {canvas["center_x"].integer(0, size), canvas["center_y"].integer(0, size),
            canvas["collision_radius"].integer(1, size)};
}

} // namespace

void loadUnits(Loader& loader, const Field& units, const Field& growth)
{
    World& world = loader.world;
    world.unitCircle = readCircle(units["canvas"]);

    const std::vector<Field> rows = units["units"].list(1);
    Table<UnitKind> unlinked;
    for (const Field& row : rows)
        row.addTo(unlinked, readUnit(row, world, growth["enhancement"]));

    const std::map<int, int> earlier = earlierForms(rows, unlinked);
    const auto morphCosts = readMorphCosts(loader, growth["rarities"]);
    for (const Field& row : rows) {
        UnitKind unit = unlinked.at(row["id"].integer());
        // Walks back to the first form, whose id names the whole line. With morphs from 1 to 2 to
        // 3, unit 3 goes to 2 and then to 1, so all three share lineId 1. A unit without an
        // earlier form keeps its own id.
        for (unit.lineId = unit.id; earlier.contains(unit.lineId);)
            unit.lineId = earlier.at(unit.lineId);
        // Takes the element of this unit but the rarity of the unit that it becomes.
        if (unit.morphsInto != 0)
            unit.morphCost = morphCosts.at({unit.element, unlinked.at(unit.morphsInto).rarity});

        const std::string id = std::to_string(unit.id);
        // Copies the id and name, so it has to come before unit is moved into the world.
        loader.addGameItem(
            "unit:" + id, {World::gameItemIdOfUnit(unit.id), unit.name, "icon-" + id + ".png", ItemType::Unit, unit.id},
            row);
        row.addTo(world.units, std::move(unit));
    }
}

} // namespace server
