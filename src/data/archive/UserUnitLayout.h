#pragma once

// The binary form of an owned unit.
// Saved files and other players rely on the order of the fields.

#include "data/archive/Archive.h"
#include "data/unit/UserUnit.h"

template <class Archive>
void serialize(Archive& archive, OwnershipData& owner)
{
    archive(owner.uid, owner.name, owner.level, owner.isFriend, owner.isNewDailyAlly);
}

/// The time at which the unit was obtained is left out.
template <class Archive>
void serialize(Archive& archive, UserUnit& unit)
{
    archive(unit.userUnitId, unit.unitId, unit.uid, unit.level, unit.exp, unit.levelupExp, unit.hp, unit.additiveHp,
            unit.attack, unit.additiveAttack, unit.speed, unit.additiveSpeed, unit.loot, unit.isNew, unit.isLocked,
            unit.status, unit.owner);
}
