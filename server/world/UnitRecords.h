// Units, their skills, and the tables by which they grow.
#pragma once

#include "server/core/Calendar.h"
#include "server/world/ItemRecords.h"

#include <array>
#include <string>
#include <vector>

namespace server {

struct Stats {
    int hp = 0;
    int attack = 0;
    int speed = 0;
};

enum class UnitBonus { None = 0, Experience = 1, Hp = 2, Attack = 3, Speed = 4 };

struct SkillPart {
    int type = 0;
    int level = 1;
    int percent = 100;
};

struct Skill {
    int id = 0;
    std::string name;
    std::string description;
    std::string icon;
    std::vector<SkillPart> parts;
};

/// The enumerations among these members are the client's, and only pass through the server as numbers.
struct UnitKind {
    int id = 0;
    std::string name;
    int element = 0;
    int group = 0;
    int gender = 0;
    int specialty = 0;
    int launchType = 0;
    int rarity = 0;
    int maxLevel = 0;
    Stats initial;
    Stats maxBoost;
    Stats initialBoost; ///< The boosts that a new unit starts with, and passes on when it is used as material.
    int initialLoot = 0;
    int maxLoot = 0;
    int sellPrice = 0;
    int abilityId = 0;
    int superPowerId = 0;
    int powerId = 0;
    int turns = 0;
    std::vector<int> weakSpots;

    UnitBonus bonus = UnitBonus::None;
    int bonusValue = 0;

    int lineId = 0;     ///< The first unit of its morph line; its own id when nothing morphs into it.
    int morphsInto = 0; ///< 0 for a last form.
    std::vector<Goods> morphCost;
};

struct EnhancementPrice {
    int first = 0;  ///< Credits for the first copy of a unit among the materials,
    int repeat = 0; ///< and for each further copy.
};

constexpr int kRarityCount = 7;
constexpr int kSpecialtyCount = 4;

struct Rarity {
    int id = 0;
    int maxLevel = 0;
    int materialExp = 0; ///< Experience that a material of this rarity gives for each of its levels.
    int sellPrice = 0;
    Stats maxBoost;
    std::vector<int> levelExp;                         ///< Index: level. Experience to reach it from the level below.
    std::array<Stats, kSpecialtyCount> growthRates;    ///< Index: specialty - 1. Growth a level, in 100,000ths.
    std::array<EnhancementPrice, kRarityCount> prices; ///< Index: the material's rarity - 1.
};

/// Enhancements succeed greatly with this chance. At 100 the screens announce it as an event.
struct Overload {
    int id = 0;
    int chancePercent = 0;
    double multiplier = 1;
    /// It holds on every day between these hours, in UTC.
    int fromHour = 0;
    int untilHour = kHoursPerDay;

    bool isAllDay() const { return untilHour - fromHour == kHoursPerDay; }
    bool isOnAt(Time time) const { return hourOfDay(time) >= fromHour && hourOfDay(time) < untilHour; }
};

/// Friction a frame, and the percentages of speed lost on each kind of collision.
struct LaunchPhysics {
    int id = 0; ///< The launch type.
    double friction = 0;
    double boss = 0;
    double enemy = 0;
    double party = 0;
    double shield = 0;
    double wall = 0;
};

/// In pixels of the canvas that all full pictures of units share.
struct CollisionCircle {
    int centerX = 0;
    int centerY = 0;
    int radius = 0;
};

} // namespace server
