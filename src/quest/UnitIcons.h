// The icon by which the quest screens show a unit, whoever owns it.
#pragma once

#include "data/unit/UserUnit.h"
#include "units/widgets/UnitSprite.h"

/// It shows the unit's level, and a long press opens the unit's detail. The empty record gives the empty slot.
UnitSprite* createUnitIcon(const UserUnit& unit, float scale, UnitSprite::LevelPosition levelPosition);
