/*
 * Judges whether a unit would bring the target anything besides experience, given the materials
 * already chosen. The constructor works out once which limits that selection reaches, and
 * addsMoreThanExp tests units against the result, so a changed selection needs a new object.
 */
#include "units/enhance/MaterialOffer.h"

MaterialOffer::MaterialOffer(int targetUserUnitId, const UnitManager::MaterialIds& materials)
{
    const UnitManager& units = unitManager();
    info_ = units.getUnitInfoByUnitId(units.getUserUnitById(targetUserUnitId).unitId);
    reachedLevel_ = units.getReachedLevel(targetUserUnitId, units.getGainedExp(targetUserUnitId, materials));
    lootFull_ = units.getReachedLoot(targetUserUnitId, materials) == info_.maxLoot;

    const UnitManager::StatMap boosts = units.getReachedBoostStats(targetUserUnitId, materials);
    hpFull_ = boosts.at(StatType::Hp) == info_.maxBoostHp;
    attackFull_ = boosts.at(StatType::Attack) == info_.maxBoostAttack;
    speedFull_ = boosts.at(StatType::Speed) == info_.maxBoostSpeed;
}

bool MaterialOffer::addsMoreThanExp(const UserUnit& unit) const
{
    const UnitManager& units = unitManager();
    // A booster for a stat that is already full is turned down first, even if it has loot or other
    // boosts to give.
    if ((hpFull_ && units.isBonusUnit(unit.unitId, BonusType::BoostHp)) ||
        (attackFull_ && units.isBonusUnit(unit.unitId, BonusType::BoostAttack)) ||
        (speedFull_ && units.isBonusUnit(unit.unitId, BonusType::BoostSpeed)))
        return false;
    // Off the target's morph line only bonus units count; on it, loot or added stats count as long
    // as their limit is not reached.
    if (!units.isOnSameMorphLine(info_.id, unit.unitId))
        return units.isBonusUnit(unit.unitId);
    return (!lootFull_ && unit.loot > 0) || (!hpFull_ && unit.additiveHp > 0) ||
           (!attackFull_ && unit.additiveAttack > 0) || (!speedFull_ && unit.additiveSpeed > 0);
}
