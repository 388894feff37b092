/*
 * Reads one map file into the world: the map, its stages with their waves, and the unit bonuses of
 * its event. loadMap fills a local Map first and passes it to readStage and readBonuses, which
 * copy its id and mode or test its event, so those fields must be set before the calls. The map
 * joins the table last. Enemies, obstacles, rewards and units are looked up by key or id, so they
 * have to be loaded before.
 */
#include "server/world/load/Loader.h"

#include <algorithm>

namespace server {
namespace {

/// The boss meter has four pips for the waves to come.
constexpr std::size_t kMostWaves = 5;
/// With the highest percentage that an enemy may have, this still fits the client's integers.
constexpr int kHighestEnemyStat = 200'000;
/// No map has this id, so a map that waits for it never opens.
constexpr int kUnreachableMapId = 0;

// An entry is a key followed by two numbers from 0 to 1. The caller picks the keys, so the same
// form serves enemies and obstacles.
Placement readPlacement(const Field& entry, const Keys& keys)
{
    return {keys.idOf(entry.at(0)), entry.at(1).number(0, 1), entry.at(2).number(0, 1)};
}

Wave readWave(const Loader& loader, const Field& row)
{
    Wave wave;
    for (const Field& entry : row["enemies"].list(1))
        wave.enemies.push_back(readPlacement(entry, loader.enemyKeys));
    // Any rank other than Minion counts as leading, so a boss with three minions passes, while a
    // boss beside a mini-boss does not.
    const auto leads = [&](const Placement& enemy) {
        return loader.world.enemies.at(enemy.id).rank != EnemyRank::Minion;
    };
    row.check(std::ranges::count_if(wave.enemies, leads) <= 1, "a wave may hold only one boss or mini-boss");

    for (const Field& entry : row["obstacles"].list()) {
        Placement obstacle = readPlacement(entry, loader.obstacleKeys);
        // The enemies must be read first, since their number is the upper limit here. With three
        // enemies the entry may give 1 to 3; 0 stands for an obstacle whose entry gives no number.
        obstacle.guards = entry.at(3).integerOr(0, 1, static_cast<int>(wave.enemies.size()));
        wave.obstacles.push_back(obstacle);
    }
    return wave;
}

Stage readStage(const Loader& loader, const Field& row, const Map& map)
{
    Stage stage;
    stage.id = row["id"].integer();
    stage.mapId = map.id;
    stage.name = row["name"].text();
    stage.mode = map.mode;
    stage.repeatable = !row["once"].flag();
    stage.energy = row["energy"].integer(0);
    stage.exp = row["exp"].integer(0);
    stage.parTurns = row["par"].integerOr(0);
    stage.enemyHp = row["enemy_hp"].integer(1, kHighestEnemyStat);
    stage.enemyAttack = row["enemy_attack"].integer(1, kHighestEnemyStat);
    stage.coinValue = row["coin"].integer();
    // Prizes keep a bundle as one entry. The lucky loot below is unpacked into single items
    // instead, and has to name at least one.
    stage.clearPrizes = loader.prizes(row["clear"]);
    stage.firstClearPrizes = loader.prizes(row["first_clear"]);
    stage.speedPrizes = loader.prizes(row["speed_clear"]);
    stage.luckyLoot = loader.goods(row["lucky_loot"]);
    stage.bossLoot = loader.drops(row["boss_loot"]);
    for (const Field& wave : row["waves"].list(1, kMostWaves))
        stage.waves.push_back(readWave(loader, wave));
    return stage;
}

MapEvent readEvent(const Field& event)
{
    // The number of a day is its place in this list, from 1: daily is 1, monday 2 and sunday 8.
    // Reminders in loadNotices count in another order, so the two numbers cannot be compared.
    return {event["day"].word({"daily", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"}),
            event["type"].wordOr(0, {"xp", "morph"}), event["picture"].text(), event["banner"].textOr()};
}

void readBonuses(World& world, const Field& bonuses, const Map& map)
{
    for (const Field& bonus : bonuses.list()) {
        bonus.check(map.event.has_value(), "only a special mission has bonuses");
        world.eventBonuses.push_back({map.id, bonus.at(0).idIn(world.units, "unit"),
                                      bonus.at(1).idIn(world.units, "unit"), bonus.at(2).integer(100)});
    }
}

} // namespace

void loadMap(Loader& loader, const Field& file)
{
    World& world = loader.world;
    Map map;
    map.id = file["id"].integer();
    map.name = file["name"].text();
    map.mode = static_cast<PlayMode>(file["mode"].wordOr(1, {"solo", "coop"}));
    map.element = file["element"].word(kElementWords);
    map.planet = file["planet"].text();
    map.background = file["background"].text();
    map.border = file["border"].text();
    // Only maps that are already in the table are found, so the files must be loaded in the order
    // in which maps unlock each other, and a map cannot wait for itself.
    map.unlockedBy = file["unlocked_by"].idsIn(world.maps, "earlier map", 0);
    if (file["hidden"].flag())
        map.unlockedBy.push_back(kUnreachableMapId);
    // The event has to be read before the bonuses, which are refused on a map without one.
    if (file["event"].present())
        map.event = readEvent(file["event"]);
    readBonuses(world, file["bonuses"], map);

    for (const Field& row : file["stages"].list(1)) {
        row.addTo(world.stages, readStage(loader, row, map));
        map.stageIds.push_back(row["id"].integer());
    }
    file.addTo(world.maps, std::move(map));
}

} // namespace server
