/*
 * Builds a unit's icon at the given scale; a record whose unit id is below 1 returns early, with
 * neither level nor long press.
 */
#include "quest/UnitIcons.h"

#include "engine/scene/Director.h"
#include "frame/SoundManager.h"
#include "units/detail/UnitDetail.h"

UnitSprite* createUnitIcon(const UserUnit& unit, float scale, UnitSprite::LevelPosition levelPosition)
{
    auto* icon = UnitSprite::create(unit.unitId);
    icon->setScale(scale);
    if (unit.unitId < 1)
        return icon;
    icon->addLevel(unit.level, levelPosition);
    // Captured by value, because the press comes after the caller's reference may have ended.
    icon->setOnLongPressed([unit] {
        playSound(Sfx::ButtonPositive);
        eng::director().pushScene(UnitDetail::createSceneWithUserUnit(unit));
    });
    return icon;
}
