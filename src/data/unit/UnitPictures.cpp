/*
 * Finds the pictures and sprites for a unit, by unit id or by the id of an owned copy. File names
 * are made from a kind and a unit id, and a unit without a picture of its own gets the one
 * numbered 0. The lookups by owned copy first go through unitIdOf and then share the path by unit
 * id.
 */
#include "data/unit/UnitManager.h"

#include "engine/core/Text.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frame/Routes.h"

using namespace eng;

namespace {

constexpr int kPlaceholderUnitId = 0;
// About 0.59, so a ball picture 54 wide is shown 32 wide.
constexpr float kBallScale = 16.0f / 27.0f;

std::string pictureName(const char* kind, int unitId)
{
    // Kind "icon" and unit 12 give "icon-12.png".
    return format("%s-%d.png", kind, unitId);
}

/// Null when the unit has no such picture.
Sprite* ownPicture(const char* kind, int unitId)
{
    return unitId > 0 ? Sprite::createIfPresent(pictureName(kind, unitId)) : nullptr;
}

Sprite* placeholder(const char* kind)
{
    return Sprite::create(pictureName(kind, kPlaceholderUnitId));
}

Sprite* picture(const char* kind, int unitId)
{
    Sprite* own = ownPicture(kind, unitId);
    return own ? own : placeholder(kind);
}

} // namespace

Sprite* UnitManager::getUnitIconSpriteByUnitId(int unitId)
{
    return picture("icon", unitId);
}

Sprite* UnitManager::getUnitAvatarSpriteByUnitId(int unitId)
{
    return picture("full", unitId);
}

Sprite* UnitManager::getUnitBallSpriteByUnitId(int unitId)
{
    Sprite* ball = ownPicture("ball", unitId);
    // Only the unit's own ball is scaled; the placeholder is returned at its own size.
    if (!ball)
        return placeholder("ball");
    ball->setScale(kBallScale);
    return ball;
}

int UnitManager::unitIdOf(int userUnitId) const
{
    // The -1 is not a unit id, and ownPicture answers it with null, so the icon and avatar become
    // placeholders.
    return userUnitId > 0 ? getUserUnitById(userUnitId).unitId : -1;
}

Sprite* UnitManager::getUnitIconSpriteByUserUnitId(int userUnitId) const
{
    return getUnitIconSpriteByUnitId(unitIdOf(userUnitId));
}

Sprite* UnitManager::getUnitAvatarSpriteByUserUnitId(int userUnitId) const
{
    return getUnitAvatarSpriteByUnitId(unitIdOf(userUnitId));
}

// Gives only the name and does not check that the picture exists.
std::string UnitManager::getUnitFullImg(int unitId)
{
    return pictureName("full", unitId);
}

Sprite* UnitManager::getUnitPodImg(int unitId) const
{
    // Tested before the rarity, so a bonus unit gets the black pod whatever its rarity. For the
    // others, rarity 3 gives white and 4 gives gold.
    if (isBonusUnit(unitId))
        return Sprite::create("pod_black.png");
    return Sprite::create(getUnitInfoByUnitId(unitId).rarity < Rarity::HighRare ? "pod_white.png" : "pod_gold.png");
}

Sprite* UnitManager::getUnitComboImg(int unitId) const
{
    // The icon belongs to the skill that the unit's powerId names, not to the unit itself.
    return Sprite::create(getSkillDataById(getUnitInfoByUnitId(unitId).powerId).icon);
}

ParticleSystem* UnitManager::getFrameParticleByElement(Element element)
{
    return ParticleSystem::create(format("common/backlights/backlight_%d.plist", static_cast<int>(element)));
}

UnitSprite* UnitManager::getUnitSprite(int unitId)
{
    return routes().unitSprite(unitId);
}

UnitSprite* UnitManager::getUnitSpriteByUserUnitId(int userUnitId) const
{
    return getUnitSprite(unitIdOf(userUnitId));
}
