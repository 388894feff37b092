/*
 * Builds an event from the view of one kind. The argument's type selects the constructor, which
 * sets the matching kind; the data starts as zeros, and `fill` then copies the view over its
 * front. Events are compared by all 24 bytes, so the bytes that a view does not use have to stay
 * zero for equal events to compare equal.
 */
#include "data/battle/GameEvent.h"

#include <cstddef>

namespace {

/// Copies the first `size` bytes of a view. Views that end in a flag leave out their padding, which must stay zero.
template <class View>
void fill(GameEventData& data, const View& view, std::size_t size = sizeof(View))
{
    // The cast to void* avoids GCC's warning about a raw copy into a class with its own
    // constructor.
    std::memcpy(static_cast<void*>(&data), &view, size);
}

} // namespace

GameEvent::GameEvent(const EnemyDamaged& view) : eventType(GameEventType::EnemyDamaged)
{
    fill(data, view);
}

GameEvent::GameEvent(const WallCollided& view) : eventType(GameEventType::WallCollided)
{
    fill(data, view);
}

GameEvent::GameEvent(const PartySkillActivated& view) : eventType(GameEventType::PartySkillActivated)
{
    fill(data, view);
}

GameEvent::GameEvent(const PartyDamaged& view) : eventType(GameEventType::PartyDamaged)
{
    fill(data, view);
}

GameEvent::GameEvent(const PartyHealed& view) : eventType(GameEventType::PartyHealed)
{
    // With a heal of 25, the first four bytes hold 25 and the other twenty stay zero.
    fill(data, view);
}

GameEvent::GameEvent(const EffectAdded& view) : eventType(GameEventType::EffectAdded)
{
    fill(data, view);
}

GameEvent::GameEvent(const PowerUpSpawned& view) : eventType(GameEventType::PowerUpSpawned)
{
    fill(data, view);
}

GameEvent::GameEvent(const PowerUpLevelUp& view) : eventType(GameEventType::PowerUpLevelUp)
{
    fill(data, view);
}

GameEvent::GameEvent(const PowerUpCollected& view) : eventType(GameEventType::PowerUpCollected)
{
    fill(data, view);
}

GameEvent::GameEvent(const ComponentActivated& view) : eventType(GameEventType::ComponentActivated)
{
    // Four 4-byte fields put the flag at offset 16, so 17 bytes are copied and not the padding
    // after them.
    fill(data, view, offsetof(ComponentActivated, enemy) + sizeof view.enemy);
}

GameEvent::GameEvent(const ProjectileAbsorbed& view) : eventType(GameEventType::ProjectileAbsorbed)
{
    fill(data, view);
}

GameEvent::GameEvent(const ShieldDamaged& view) : eventType(GameEventType::ShieldDamaged)
{
    fill(data, view, offsetof(ShieldDamaged, projectile) + sizeof view.projectile);
}

GameEvent::GameEvent(const GyropadUnitCollided& view) : eventType(GameEventType::GyropadUnitCollided)
{
    fill(data, view);
}

// This view has the same fields as GyropadUnitCollided, so only the kind tells the two events
// apart.
GameEvent::GameEvent(const GyropadUnitLaunched& view) : eventType(GameEventType::GyropadUnitLaunched)
{
    fill(data, view);
}
