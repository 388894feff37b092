#pragma once

// Skills as the master data describes them: a name, a look and a list of components.

#include <string>
#include <vector>

/// What one component of a skill does. The first six fire projectiles; the others give their unit an effect.
enum class ComponentType : int {
    None = 0,
    Laser = 1,
    Shockwave = 2,
    Bullet = 3,
    Homing = 4,
    HomingLance = 5,
    Explosion = 6,
    FirstHit = 7,
    InstantKill = 8,
    CelestrialSlayer = 9,
    HumanSlayer = 10,
    CyborgSlayer = 11,
    AlienSlayer = 12,
    MachineSlayer = 13,
    BeastSlayer = 14,
    AvianSlayer = 15,
    MarinerSlayer = 16,
    ShieldBreaker = 17,
    AttackUp = 18,
    SpeedUp = 19,
    AttackUpOnBump = 20,
    AttackUpOnWall = 21,
    SpeedUpOnBump = 22,
    SpeedUpOnWall = 23,
    GrantAttackUp = 24,
    GrantSpeedUp = 25,
    WeakSpotDamageUp = 26,
    GrantInvincible = 27,
    InflictStun = 28,
    SwitchLaunchType = 29,
    Heal = 30,
};

struct ComponentData {
    int id = -1;
    std::string name;
    ComponentType type = ComponentType::None;
    int level = 0;
    float modifier = 0.0f; ///< A fraction: 25 percent is 0.25.
};

struct SkillData {
    int id = -1;
    std::string name;
    std::string icon;
    std::string sound;
    std::string description;
    std::vector<ComponentData> components;
};

/// Links a skill to one of its components.
struct SkillMapData {
    int skillId = 0;
    int componentId = 0;
};
