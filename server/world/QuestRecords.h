// Maps, their stages, the waves of a stage, and the enemies and obstacles that waves place.
#pragma once

#include "server/world/ItemRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

enum class PlayMode { Solo = 1, Coop = 2 };
enum class EnemyRank { Minion = 0, MiniBoss = 1, Boss = 2 };
enum class ObstacleKind { Shield = 1, Gyropad = 2 };

struct Drop {
    Goods goods;
    int chancePercent = 100;
};

struct EnemyAttack {
    int skillId = 0;
    int turns = 0;
};

/// Health and attack are percentages of those of the stage that places the enemy.
struct Enemy {
    int id = 0;
    int unitId = 0;
    EnemyRank rank = EnemyRank::Minion;
    int hpPercent = 0;
    int attackPercent = 0;
    int scalePercent = 0;
    std::vector<EnemyAttack> attacks;
    std::vector<Drop> drops;
};

struct Obstacle {
    int id = 0;
    std::string name;
    ObstacleKind kind = ObstacleKind::Shield;
    int radius = 0;

    std::string picture;
    int element = 0;
    int hp = 0;

    int angle = 0;
    int turnDegrees = 0; ///< Counter-clockwise, each turn.
    int launches = 0;
};

/// An enemy or an obstacle in a wave, at fractions of the arena from its bottom left.
struct Placement {
    int id = 0;
    double x = 0;
    double y = 0;
    int guards = 0; ///< For a shield: the place (from 1) of the enemy with whom it falls.
};

struct Wave {
    std::vector<Placement> enemies;
    std::vector<Placement> obstacles;
};

struct Stage {
    int id = 0;
    int mapId = 0;
    std::string name;
    PlayMode mode = PlayMode::Solo;
    bool repeatable = true;
    int energy = 0;
    int exp = 0;
    int parTurns = 0; ///< A boss beaten within these turns pays the speed prizes.
    int enemyHp = 0;
    int enemyAttack = 0;
    int coinValue = 0; ///< Credits that a minion drops, and that each coin of a boss's loot is worth.
    std::vector<Prize> clearPrizes;
    std::vector<Prize> firstClearPrizes;
    std::vector<Prize> speedPrizes;
    std::vector<Goods> luckyLoot; ///< A unit's loot chance wins one of these. Never empty.
    std::vector<Drop> bossLoot;
    std::vector<Wave> waves;
};

/// The schedule of a special mission, which is on every week for good.
struct MapEvent {
    static constexpr int everyDay = 1;

    int dayOfWeek = everyDay; ///< Otherwise 2 Monday to 8 Sunday, in UTC.
    int type = 0;             ///< Types 1 and 2 can be bought open on other days.
    std::string picture;
    std::string banner;
};

struct Map {
    int id = 0;
    std::string name;
    PlayMode mode = PlayMode::Solo;
    int element = 0;
    std::string planet;
    std::string background;
    std::string border;
    std::vector<int> unlockedBy;
    std::optional<MapEvent> event;
    std::vector<int> stageIds; ///< In the order of play.
};

/// A unit that deals more damage to another while a special mission is on.
struct EventBonus {
    int mapId = 0;
    int unitId = 0;
    int targetUnitId = 0;
    int percent = 0;
};

} // namespace server
