#pragma once

/// What an effect does to the unit that carries it. The numbers are stored in saved battles and sent in co-op.
enum class EffectType : int {
    None = 0,
    FirstHit = 1, ///< Used up by the unit's first hit on an enemy.
    InstantKill = 2,

    // More attack against one group.
    CelestrialSlayer = 3,
    HumanSlayer = 4,
    CyborgSlayer = 5,
    AlienSlayer = 6,
    MachineSlayer = 7,
    BeastSlayer = 8,
    AvianSlayer = 9,
    MarinerSlayer = 10,

    ShieldBreaker = 11,
    AttackUp = 12,
    SpeedUp = 13,

    // Triggers, then the effects that they give their own unit.
    AttackUpOnBump = 14,
    AttackUpOnWall = 15,
    SpeedUpOnBump = 16,
    SpeedUpOnWall = 17,
    AttackUpFromBump = 18,
    AttackUpFromWall = 19,
    SpeedUpFromBump = 20,
    SpeedUpFromWall = 21,

    // Triggers, then the effects that they give an ally struck in a bump combo.
    GrantAttackUp = 22,
    GrantSpeedUp = 23,
    AttackUpFromAlly = 24,
    SpeedUpFromAlly = 25,

    WeakSpotDamageUp = 26,
    GrantInvincible = 27,
    Invincible = 28,
    InflictStun = 29,
    Stunned = 30, ///< On an enemy: its attack countdowns stand still.
    SwitchLaunchType = 31,
    Heal = 32,
    AimGuide = 33,
};

/// A timed effect on a unit in battle.
struct Effect {
    EffectType type = EffectType::None;
    float modifier = 0.0f;
    int turns = 0; ///< The effect is removed once this is below 1.
    int level = 0;

    bool operator==(const Effect&) const = default;
};
