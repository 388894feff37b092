/*
 * Builds the comparison functions by which owned units are sorted. Each one pairs a key function,
 * which turns a unit and its catalogue entry into a number, with the shared tie-breaking in
 * orderBy.
 */
#include "data/unit/UnitManager.h"

#include <limits>
#include <tuple>

namespace {

// Each key sorts smallest first, so the orders that run from high to low negate their value.

template <auto field>
long long highestFirst(const UserUnit& unit, const UnitInfo&)
{
    // Widened before it is negated, because the negative of the smallest int does not fit in an
    // int.
    return -static_cast<long long>(unit.*field);
}

template <auto field>
long long byCatalogue(const UserUnit&, const UnitInfo& info)
{
    return static_cast<long long>(info.*field);
}

long long rarestFirst(const UserUnit&, const UnitInfo& info)
{
    return -static_cast<long long>(info.rarity);
}

long long abilitiesFirst(const UserUnit&, const UnitInfo& info)
{
    // Units without an ability get the largest key and so come last; the others run by ascending
    // ability id.
    return info.abilityId > 0 ? info.abilityId : std::numeric_limits<long long>::max();
}

} // namespace

// Calling orderBy this early is fine because it only stores this and the key; units are looked up
// when two are compared.
UnitManager::UnitManager()
    : compareElement(orderBy(byCatalogue<&UnitInfo::element>)), compareHp(orderBy(highestFirst<&UserUnit::hp>)),
      compareAttack(orderBy(highestFirst<&UserUnit::attack>)), compareSpeed(orderBy(highestFirst<&UserUnit::speed>)),
      compareLoot(orderBy(highestFirst<&UserUnit::loot>)), compareAbility(orderBy(abilitiesFirst)),
      compareGroup(orderBy(byCatalogue<&UnitInfo::group>)),
      compareTimeObtained(orderBy(highestFirst<&UserUnit::timeObtained>)), compareRarity(orderBy(rarestFirst)),
      compareBumpCombo(orderBy(byCatalogue<&UnitInfo::powerId>))
{
}

UnitManager::UnitOrder UnitManager::orderBy(SortKey key) const
{
    // The function holds this, so it must not outlive the manager.
    return [this, key](const UserUnit& first, const UserUnit& second) {
        const auto rank = [&](const UserUnit& unit) {
            const UnitInfo info = getUnitInfoByUnitId(unit.unitId);
            // Equal keys fall back to the catalogue's sortId and then to userUnitId, so two
            // different owned units do not tie and the order stays the same between sorts.
            return std::tuple(key(unit, info), info.sortId, unit.userUnitId);
        };
        return rank(first) < rank(second);
    };
}
