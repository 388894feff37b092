#pragma once

// The binary form of a battle event: its kind, then its 24 bytes of data as seen through each of thirteen views,
// whatever the kind. Saved files and other players rely on the order of the views and of their fields.

#include "data/archive/Archive.h"
#include "data/battle/GameEvent.h"

#include <cstring>

namespace eventLayout {

/// A flag of one view is a byte of some number in another, so it travels as whatever byte it is.
inline unsigned char& rawByte(bool& flag)
{
    return reinterpret_cast<unsigned char&>(flag);
}

/// Works on a copy, because only the view of the event's own kind may be read in place.
template <class View, class Archive>
void serializeView(Archive& archive, GameEventData& data)
{
    View view;
    std::memcpy(&view, &data, sizeof view);
    archive(view);
    if constexpr (Archive::is_loading::value)
        std::memcpy(static_cast<void*>(&data), &view, sizeof view);
}

template <class... Views, class Archive>
void serializeViews(Archive& archive, GameEventData& data)
{
    (serializeView<Views>(archive, data), ...);
}

/// The battle reads the flags of the event's own kind as bools, which must be 0 or 1 even in a damaged archive.
inline void normalizeFlags(GameEvent& event)
{
    const auto normalize = [](auto&... flags) { ((rawByte(flags) = rawByte(flags) != 0), ...); };
    if (event.eventType == GameEventType::EnemyDamaged) {
        EnemyDamaged& hit = event.data.enemyDamaged;
        normalize(hit.final, hit.critical, hit.projectile, hit.weakspot);
    } else if (event.eventType == GameEventType::ComponentActivated) {
        normalize(event.data.componentActivated.enemy);
    } else if (event.eventType == GameEventType::ShieldDamaged) {
        normalize(event.data.shieldDamaged.projectile);
    }
}

} // namespace eventLayout

template <class Archive>
void serialize(Archive& archive, EnemyDamaged& view)
{
    archive(view.enemyIndex, view.partyIndex, view.damage, view.hp, eventLayout::rawByte(view.final),
            eventLayout::rawByte(view.critical), eventLayout::rawByte(view.projectile),
            eventLayout::rawByte(view.weakspot), view.hitCounter);
}

template <class Archive>
void serialize(Archive& archive, WallCollided& view)
{
    archive(view.partyIndex);
}

template <class Archive>
void serialize(Archive& archive, PartySkillActivated& view)
{
    archive(view.partyIndex);
}

template <class Archive>
void serialize(Archive& archive, PartyDamaged& view)
{
    archive(view.partyIndex, view.damage);
}

template <class Archive>
void serialize(Archive& archive, PartyHealed& view)
{
    archive(view.heal);
}

template <class Archive>
void serialize(Archive& archive, PowerUpSpawned& view)
{
    archive(view.type, view.level, view.x, view.y);
}

template <class Archive>
void serialize(Archive& archive, PowerUpLevelUp& view)
{
    archive(view.powerUpIndex, view.level);
}

template <class Archive>
void serialize(Archive& archive, PowerUpCollected& view)
{
    archive(view.powerUpIndex, view.level, view.partyUnitIndex);
}

template <class Archive>
void serialize(Archive& archive, ComponentActivated& view)
{
    archive(view.type, view.level, view.componentTag, view.unitIndex, eventLayout::rawByte(view.enemy));
}

template <class Archive>
void serialize(Archive& archive, ProjectileAbsorbed& view)
{
    archive(view.componentTag, view.projectileIndex, view.element, view.x, view.y);
}

template <class Archive>
void serialize(Archive& archive, ShieldDamaged& view)
{
    archive(view.shieldIndex, view.partyIndex, view.damage, view.hp, view.hitCounter,
            eventLayout::rawByte(view.projectile));
}

template <class Archive>
void serialize(Archive& archive, GyropadUnitCollided& view)
{
    archive(view.padId, view.unitId);
}

template <class Archive>
void serialize(Archive& archive, GyropadUnitLaunched& view)
{
    archive(view.padId, view.unitId);
}

template <class Archive>
void serialize(Archive& archive, GameEventData& data)
{
    eventLayout::serializeViews<EnemyDamaged, WallCollided, PartySkillActivated, PartyDamaged, PartyHealed,
                                PowerUpSpawned, PowerUpLevelUp, PowerUpCollected, ComponentActivated,
                                ProjectileAbsorbed, ShieldDamaged, GyropadUnitCollided, GyropadUnitLaunched>(archive,
                                                                                                             data);
}

template <class Archive>
void serialize(Archive& archive, GameEvent& event)
{
    archive(event.eventType, event.data);
    if constexpr (Archive::is_loading::value)
        eventLayout::normalizeFlags(event);
}
