#pragma once

#include "data/unit/UnitManager.h"

/// Tells which further units are worth feeding to a target, given the materials chosen so far.
class MaterialOffer {
public:
    MaterialOffer(int targetUserUnitId, const UnitManager::MaterialIds& materials);

    /// Until the materials take the target to its highest level, any unit adds experience.
    bool wantsExp() const { return reachedLevel_ < info_.maxLevel; }
    /// Whether the unit is still of use to a target at its highest level.
    bool addsMoreThanExp(const UserUnit& unit) const;

private:
    UnitInfo info_;
    int reachedLevel_ = 0;
    bool lootFull_ = false;
    bool hpFull_ = false;
    bool attackFull_ = false;
    bool speedFull_ = false;
};
