/*
 * Applies the growth formulas to stored units: rows become the formulas' input, and the results
 * are written back once the price is taken. Enhancing uses up other units and Credits, while
 * morphing takes goods and changes the unit's kind in place. Both leave level and stats to
 * setUnitLevel, and the order of the writes around that call matters.
 */
#include "server/rules/UnitGrowth.h"

#include "data/formulas/Growth.h"
#include "server/rules/Goals.h"
#include "server/rules/Items.h"
#include "server/rules/Units.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

namespace server {
namespace {

formulas::GrowingUnit toGrowingUnit(const World& world, const Json& row)
{
    UserUnit unit;
    unit.userUnitId = row["id"].asInt();
    unit.unitId = row["unit_id"].asInt();
    unit.level = row["unit_level"].asInt();
    unit.levelupExp = row["unit_levelup_exp"].asInt();
    unit.additiveHp = row["boost_hp"].asInt();
    unit.additiveAttack = row["boost_attack"].asInt();
    unit.additiveSpeed = row["boost_speed"].asInt();
    unit.loot = row["loot"].asInt();
    return {unit, world.infoOf(world.units.at(unit.unitId))};
}

// The first overload that hits ends the search, so earlier ones lower the odds of later ones: with
// chances of 10 and 20 percent, the second comes up in 18 percent of the tries.
const Overload* rollOverload(const Context& ctx)
{
    for (const Overload& overload : ctx.world.overloads) {
        if (overload.isOnAt(ctx.now) && ctx.random.chance(overload.chancePercent))
            return &overload;
    }
    return nullptr;
}

// Whatever is not Credits is taken from the player's items, so a cost cannot name another
// currency.
void pay(const Context& ctx, const Goods& cost)
{
    const GameItem& item = ctx.world.gameItems.at(cost.gameItemId);
    if (item.type == ItemType::Credits)
        spend(ctx, Currency::Credits, cost.quantity);
    else
        spendItem(ctx, item.itemId, cost.quantity);
}

} // namespace

bool enhanceUnit(const Context& ctx, int targetId, const std::vector<int>& materialIds)
{
    const formulas::GrowthTables& tables = ctx.world.growth;
    const formulas::GrowingUnit target = toGrowingUnit(ctx.world, ownUnit(ctx, targetId));
    formulas::Materials materials;
    for (const int id : materialIds) {
        require(id != targetId, "A unit cannot be its own material.");
        materials.push_back(toGrowingUnit(ctx.world, spareUnit(ctx, id)));
        // Removing each material at once makes a repeated id fail, since spareUnit no longer finds
        // it. The formulas work on the copies gathered here.
        removeUnit(ctx, id);
    }
    spend(ctx, Currency::Credits, formulas::enhancementCost(tables, target, materials));

    const int plainGain = formulas::gainedExp(tables, target, materials);
    const Overload* overload = plainGain > 0 ? rollOverload(ctx) : nullptr;
    // The fraction is dropped: a gain of 25 at a multiplier of 1.5 gives 37.
    const int gain = overload ? static_cast<int>(plainGain * overload->multiplier) : plainGain;
    const formulas::LevelProgress progress = formulas::reachedLevel(tables, target, gain);
    // Experience beyond the highest level is lost.
    const int leftOver = progress.level < target.info.maxLevel ? progress.levelupExp : 0;
    const formulas::Boosts boosts = formulas::reachedBoosts(tables, target, materials);

    // Has to come before the update, because it sets unit_exp to the level's total and
    // unit_levelup_exp to 0. If that total is 300 and 40 is left over, the unit ends with 340 and
    // 40; in the reverse order the 40 would be wiped. Boosts and loot are written as new totals,
    // not added.
    setUnitLevel(ctx, targetId, progress.level);
    ctx.db.run(
        "UPDATE units SET unit_exp = unit_exp + ?1, unit_levelup_exp = ?1, boost_hp = ?2, boost_attack = ?3, "
        "boost_speed = ?4, loot = ?5 WHERE id = ?6",
        {leftOver, boosts.hp, boosts.attack, boosts.speed, formulas::reachedLoot(tables, target, materials), targetId});
    addGoalProgress(ctx, GoalTrigger::Enhancements);
    return overload != nullptr;
}

void morphUnit(const Context& ctx, int userUnitId)
{
    const Json unit = ownUnit(ctx, userUnitId);
    const UnitKind& kind = ctx.world.units.at(unit["unit_id"].asInt());
    require(kind.morphsInto != 0, "This unit cannot morph.");
    require(unit["unit_level"].asInt() >= kind.maxLevel, "This unit has not reached its maximum level.");
    for (const Goods& cost : kind.morphCost)
        pay(ctx, cost);

    // The new kind must be stored first, since setUnitLevel reads the kind from the row to work
    // out the stats. The row keeps its id, so squads that hold the unit still do.
    ctx.db.run("UPDATE units SET unit_id = ? WHERE id = ?", {kind.morphsInto, userUnitId});
    setUnitLevel(ctx, userUnitId, 1);
    // The earlier form stays in the collection.
    addToCollection(ctx, kind.morphsInto);
}

} // namespace server
