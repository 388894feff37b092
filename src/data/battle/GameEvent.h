#pragma once

// One thing that happens at a frame of a precomputed motion. The order and width of every view's fields are part of
// the saved and sent form; see data/archive/GameEventLayout.h.

#include "data/battle/Effect.h"
#include "data/battle/PowerUpType.h"
#include "data/unit/Element.h"
#include "data/unit/SkillData.h"

#include <cstring>

enum class GameEventType : int {
    EnemyDamaged = 0,
    WallCollided = 1,
    PartySkillActivated = 2,
    PartyDamaged = 3,
    PartyHealed = 4,
    EffectAdded = 5,
    PowerUpSpawned = 6,
    PowerUpLevelUp = 7,
    PowerUpCollected = 8,
    ComponentActivated = 9,
    ProjectileAbsorbed = 10,
    SuperPowerTurnsChanged = 11, ///< Carries no data.
    ShieldDamaged = 12,
    GyropadUnitCollided = 13,
    GyropadUnitLaunched = 14,
};

struct EnemyDamaged {
    int enemyIndex;
    int partyIndex; ///< The attacker, or the owner of the projectile.
    int damage;
    int hp;     ///< After the hit; may be 0 or below.
    bool final; ///< The enemy's last damage of this motion.
    bool critical;
    bool projectile;
    bool weakspot;
    int hitCounter; ///< How many hits are merged into this event.
};

struct WallCollided {
    int partyIndex;
};

struct PartySkillActivated {
    int partyIndex; ///< The ally struck in the bump combo.
};

struct PartyDamaged {
    int partyIndex;
    int damage;
};

struct PartyHealed {
    int heal;
};

struct EffectAdded {
    int partyIndex;
    Effect effect;
};

struct PowerUpSpawned {
    PowerUpType type;
    int level;
    float x;
    float y;
};

struct PowerUpLevelUp {
    int powerUpIndex;
    int level;
};

struct PowerUpCollected {
    int powerUpIndex;
    int level;
    int partyUnitIndex;
};

struct ComponentActivated {
    ComponentType type;
    int level;
    int componentTag;
    int unitIndex;
    bool enemy;
};

struct ProjectileAbsorbed {
    int componentTag;
    int projectileIndex;
    Element element;
    float x;
    float y;
};

struct ShieldDamaged {
    int shieldIndex;
    int partyIndex;
    int damage;
    int hp;
    int hitCounter;
    bool projectile;
};

struct GyropadUnitCollided {
    int padId;  ///< Index of the gyropad.
    int unitId; ///< Index of the party unit.
};

struct GyropadUnitLaunched {
    int padId;
    int unitId;
};

/// The data of an event: one view for each kind, over the same 24 bytes. It starts as all zeros.
union GameEventData {
    GameEventData() : enemyDamaged{} {}

    bool operator==(const GameEventData& other) const { return std::memcmp(this, &other, sizeof other) == 0; }

    EnemyDamaged enemyDamaged;
    WallCollided wallCollided;
    PartySkillActivated partySkillActivated;
    PartyDamaged partyDamaged;
    PartyHealed partyHealed;
    EffectAdded effectAdded;
    PowerUpSpawned powerUpSpawned;
    PowerUpLevelUp powerUpLevelUp;
    PowerUpCollected powerUpCollected;
    ComponentActivated componentActivated;
    ProjectileAbsorbed projectileAbsorbed;
    ShieldDamaged shieldDamaged;
    GyropadUnitCollided gyropadUnitCollided;
    GyropadUnitLaunched gyropadUnitLaunched;
};

static_assert(sizeof(GameEventData) == 24 && sizeof(EnemyDamaged) == sizeof(GameEventData));

/// An event. Make one from the view of its kind, `GameEvent(PartyHealed{25})`, so that the two always agree.
struct GameEvent {
    GameEvent() = default;
    explicit GameEvent(GameEventType type) : eventType(type) {}
    explicit GameEvent(const EnemyDamaged& view);
    explicit GameEvent(const WallCollided& view);
    explicit GameEvent(const PartySkillActivated& view);
    explicit GameEvent(const PartyDamaged& view);
    explicit GameEvent(const PartyHealed& view);
    explicit GameEvent(const EffectAdded& view);
    explicit GameEvent(const PowerUpSpawned& view);
    explicit GameEvent(const PowerUpLevelUp& view);
    explicit GameEvent(const PowerUpCollected& view);
    explicit GameEvent(const ComponentActivated& view);
    explicit GameEvent(const ProjectileAbsorbed& view);
    explicit GameEvent(const ShieldDamaged& view);
    explicit GameEvent(const GyropadUnitCollided& view);
    explicit GameEvent(const GyropadUnitLaunched& view);

    bool operator==(const GameEvent&) const = default;

    GameEventType eventType = GameEventType::EnemyDamaged;
    GameEventData data;
};
