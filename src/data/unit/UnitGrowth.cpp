/*
 * Previews an enhancement without changing any held unit. The methods turn user-unit ids into
 * pairs of the player's unit and its catalogue entry, then pass these with the shared growth
 * tables to the formulas. Experience from getGainedExp can go into getReachedLevel, and that level
 * into getReachedStats. Separately, the overload lookup picks a running experience event by the
 * device's clock and adds the seconds left by the server's.
 */
#include "data/unit/UnitManager.h"

#include "data/DataManager.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <algorithm>

namespace {

/// An overload is announced only when it is certain to happen.
constexpr int kCertainPercent = 100;

// Ties a stat to its fields in the unit and in the boosts through member pointers, so that one
// loop can serve them all. A new stat needs a row in kStats, and getReachedBoostStats lists its
// stats by hand.
struct StatFields {
    StatType type;
    const char* name;
    int UserUnit::*value;
    int formulas::Boosts::*boost;
};

constexpr StatFields kStats[] = {
    {StatType::Hp, "hp", &UserUnit::hp, &formulas::Boosts::hp},
    {StatType::Attack, "attack", &UserUnit::attack, &formulas::Boosts::attack},
    {StatType::Speed, "speed", &UserUnit::speed, &formulas::Boosts::speed},
};

void logBonusBoosts(const formulas::Boosts& boosts, int unitId)
{
    for (const StatFields& stat : kStats) {
        if (const int amount = boosts.*stat.boost; amount != 0)
            Util::log(eng::format("added boost_%s by %d from bonus %s unit: %d", stat.name, amount, stat.name, unitId));
    }
}

bool isOverloadActive(const EnhancementOverload& overload, const std::string& now)
{
    if (!overload.valid)
        return false;
    Util::log(eng::format("----------- enhance_over_load:  start_date: %s, end_date: %s, current_time: %s",
                          overload.startDate.c_str(), overload.endDate.c_str(), now.c_str()),
              false);
    // An overload with a chance of 99 percent is already turned down here.
    if (overload.startDate.empty() || overload.possibility < kCertainPercent)
        return false;
    // The dates are compared as text, which follows the order of time only while they share one
    // zero-padded layout that starts with the year. Both ends are exclusive: at the exact start or
    // end the overload is not active.
    return overload.endDate.empty() || (overload.startDate < now && now < overload.endDate);
}

} // namespace

formulas::GrowingUnit UnitManager::growingUnit(int userUnitId) const
{
    // An id that is not held gives the empty unit, and the catalogue is then asked for that unit's
    // id. No error is raised, so the formulas must cope with empty records.
    const UserUnit unit = getUserUnitById(userUnitId);
    return {unit, getUnitInfoByUnitId(unit.unitId)};
}

formulas::Materials UnitManager::growingUnits(const MaterialIds& materials) const
{
    formulas::Materials units;
    for (const int userUnitId : materials) {
        // Empty places are left out and the rest keep their order: 5, 0, 8 followed by zeros gives
        // two materials.
        if (userUnitId > 0)
            units.push_back(growingUnit(userUnitId));
    }
    return units;
}

int UnitManager::getGainedExp(int targetUserUnitId, const MaterialIds& materials) const
{
    return formulas::gainedExp(growth_, growingUnit(targetUserUnitId), growingUnits(materials));
}

int UnitManager::getEnhancementCost(int targetUserUnitId, const MaterialIds& materials) const
{
    if (targetUserUnitId < 0) {
        Util::log("Error(Unitmanager::getEnhancementCost): passing invalid targetUnitId", false);
        return 0;
    }
    return formulas::enhancementCost(growth_, growingUnit(targetUserUnitId), growingUnits(materials));
}

int UnitManager::getExpNeeded(int rarity, int level) const
{
    return formulas::expNeeded(growth_, rarity, level);
}

int UnitManager::getReachedLevel(int userUnitId, int gainedExp) const
{
    const formulas::GrowingUnit target = growingUnit(userUnitId);
    const int level = formulas::reachedLevel(growth_, target, gainedExp).level;
    Util::log("If enhancement excuted, the reached level is: " + std::to_string(level));
    // The level is the target's maximum, not a sign of progress: a unit that is already there logs
    // this too.
    if (level == target.info.maxLevel)
        Util::log("Reached to max level!");
    return level;
}

UnitManager::StatMap UnitManager::getReachedStats(int userUnitId, int level) const
{
    const auto [unit, info] = growingUnit(userUnitId);
    StatMap stats;
    for (const StatFields& stat : kStats) {
        // The current value goes in first, so the map holds every stat even when no growth rate is
        // found for one.
        stats[stat.type] = unit.*stat.value;
        // At its own level the unit keeps its stored value instead of a computed one. A level 12
        // unit asked about level 12 returns exactly the hp it has now.
        if (level == unit.level)
            continue;
        if (const auto grown = formulas::statAtLevel(growth_, info, stat.type, level))
            stats[stat.type] = *grown;
        else
            Util::log(eng::format("corresponding stats rate not found. return the current value for %s.", stat.name),
                      false);
    }
    return stats;
}

UnitManager::StatMap UnitManager::getReachedBoostStats(int targetUserUnitId, const MaterialIds& materials) const
{
    const formulas::GrowingUnit target = growingUnit(targetUserUnitId);
    const formulas::Materials units = growingUnits(materials);
    // This loop serves the log alone. The result comes from reachedBoosts below, which receives
    // all the materials, including those on the target's own morph line that are passed over here.
    for (const formulas::GrowingUnit& material : units) {
        if (!isOnSameMorphLine(target.unit.unitId, material.unit.unitId))
            logBonusBoosts(formulas::inheritedBoosts(growth_, target, material), material.unit.unitId);
    }
    const formulas::Boosts boosts = formulas::reachedBoosts(growth_, target, units);
    return {{StatType::Hp, boosts.hp}, {StatType::Attack, boosts.attack}, {StatType::Speed, boosts.speed}};
}

int UnitManager::getReachedLoot(int targetUserUnitId, const MaterialIds& materials) const
{
    return formulas::reachedLoot(growth_, growingUnit(targetUserUnitId), growingUnits(materials));
}

EnhancementOverload UnitManager::getActiveEnhancementOverload() const
{
    const std::string now = Util::getCurrentTime();
    // When several overloads are active at once, the first in table order wins.
    const auto found = std::ranges::find_if(overloads_, [&](const auto& row) { return isOverloadActive(row, now); });
    // The empty record has secondsLeft at -1, which also stands for "no end". Callers have to look
    // at valid to tell the two apart.
    if (found == overloads_.end())
        return {};
    // The countdown is written to a copy, so the held row is unchanged and each call works it out
    // anew.
    EnhancementOverload active = *found;
    // The dates are tested on the device's clock and the countdown runs on the server's, which may already be past
    // the end. A negative count would read as "no end".
    if (!active.endDate.empty())
        active.secondsLeft = dataManager().secondsUntil(active.endTimestamp);
    return active;
}
