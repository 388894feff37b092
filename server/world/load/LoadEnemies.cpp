/*
 * Fills the world's enemies and obstacles from one file, and notes the key of each row in the
 * loader. Units and skills must be loaded before, because enemies refer to them by id. Shields and
 * gyropads share one table, so an id can be used only once across both lists.
 */
#include "server/world/load/Loader.h"

namespace server {
namespace {

constexpr std::size_t kMostAttacks = 4;
constexpr int kHighestPercent = 10'000;

Enemy readEnemy(const Loader& loader, const Field& row)
{
    const World& world = loader.world;
    Enemy enemy;
    enemy.id = row["id"].integer();
    enemy.unitId = row["unit"].idIn(world.units, "unit");
    // Words count from 1 and a missing rank gives 0, so the words must stay in the order of
    // EnemyRank.
    enemy.rank = static_cast<EnemyRank>(row["rank"].wordOr(0, {"mini-boss", "boss"}));
    enemy.hpPercent = row["hp"].integer(1, kHighestPercent);
    enemy.attackPercent = row["attack"].integer(1, kHighestPercent);
    enemy.scalePercent = row["scale"].integer(10, 100);
    for (const Field& attack : row["attacks"].list(1, kMostAttacks))
        enemy.attacks.push_back({attack.at(0).idIn(world.skills, "skill"), attack.at(1).integer(1, 99)});
    enemy.drops = loader.drops(row["drops"]);
    // Comes after the unit and the drops are read, since both are checked here.
    if (enemy.rank == EnemyRank::Boss) {
        row.check(!world.units.at(enemy.unitId).weakSpots.empty(), "the unit of a boss needs weak spots");
        row.check(enemy.drops.empty(), "a boss drops the \"boss_loot\" of its stage instead");
    }
    return enemy;
}

// Reads what both kinds share and notes the key. The caller adds the fields of its own kind; those
// of the other kind stay 0.
Obstacle readObstacle(Loader& loader, const Field& row, ObstacleKind kind)
{
    Obstacle obstacle;
    obstacle.id = row["id"].integer();
    obstacle.name = row["name"].text();
    obstacle.kind = kind;
    obstacle.radius = row["radius"].integer();
    loader.obstacleKeys.add(row["key"].text(), obstacle.id, row);
    return obstacle;
}

} // namespace

void loadEnemies(Loader& loader, const Field& enemies)
{
    for (const Field& row : enemies["enemies"].list(1)) {
        row.addTo(loader.world.enemies, readEnemy(loader, row));
        loader.enemyKeys.add(row["key"].text(), row["id"].integer(), row);
    }
    for (const Field& row : enemies["shields"].list()) {
        Obstacle shield = readObstacle(loader, row, ObstacleKind::Shield);
        shield.picture = row["picture"].text();
        shield.element = row["element"].word(kElementWords);
        shield.hp = row["hp"].integer();
        // Must come last, because the table hands out its rows only as const.
        row.addTo(loader.world.obstacles, std::move(shield));
    }
    for (const Field& row : enemies["gyropads"].list()) {
        Obstacle pad = readObstacle(loader, row, ObstacleKind::Gyropad);
        pad.angle = row["angle"].integer(0, 359);
        pad.turnDegrees = row["turn"].integer(-180, 180);
        pad.launches = row["launches"].integer();
        row.addTo(loader.world.obstacles, std::move(pad));
    }
}

} // namespace server
