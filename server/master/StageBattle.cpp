/*
 * Rolls one playing of a stage: walks its waves, scales each enemy to the stage, decides the drops
 * and writes them into the JSON answer. Every item offered to the client is at the same moment
 * added to the battle's own lists, so the two stay equal. The random generator is used in the
 * order of waves, enemies and drops, and a change of that order changes the outcome for the same
 * sequence of numbers. The stage's own row forms the head of the answer.
 */
#include "server/master/StageBattle.h"

#include "server/master/Categories.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

enum class ObstacleOwner { Nobody = 1, Enemy = 2 };

constexpr int kBossCoins = 12;
constexpr int kMiniBossCoins = 4;

/// Where an enemy's attack counters stand, in fractions of its picture.
constexpr std::array<std::pair<double, double>, 4> kCounterPlaces{{{0.85, 0.85}, {0.15, 0.85}, {0.9, 0.3}, {0.1, 0.3}}};

// Each drop is rolled by itself, so an enemy may leave several, one or none.
std::vector<Goods> rollDrops(const std::vector<Drop>& drops, Random& random)
{
    std::vector<Goods> dropped;
    for (const Drop& drop : drops)
        if (random.chance(drop.chancePercent))
            dropped.push_back(drop.goods);
    return dropped;
}

/// Lists the goods for the client, and adds them to what the server remembers.
Json offer(const std::vector<Goods>& goods, std::vector<Goods>& remembered)
{
    // Remembering comes before the id is read, so ids start at 1. The remembered list spans the
    // whole battle: if the first enemy drops two items, they get 1 and 2, and the next enemy's
    // first gets 3. Drops and mini-game loot are numbered separately.
    return master::rowsOf(goods, [&](const Goods& entry) {
        remembered.push_back(entry);
        return Json::object(
            {{"id", remembered.size()}, {"game_item_id", entry.gameItemId}, {"quantity", entry.quantity}});
    });
}

Json attackRows(const Enemy& enemy)
{
    Json rows = Json::array();
    for (const EnemyAttack& attack : enemy.attacks) {
        // The number of rows so far picks the place. There are four places, and at() throws for a
        // fifth attack.
        const auto [x, y] = kCounterPlaces.at(rows.size());
        rows.push(Json::object({{"skill_id", attack.skillId}, {"pos_x", x}, {"pos_y", y}, {"turn", attack.turns}}));
    }
    return rows;
}

Json enemyRow(const Enemy& enemy, const Placement& place, const Stage& stage)
{
    // Whole-number percentages round down, so the floor of 1 matters: a stage attack of 3 at 20
    // percent is 60 / 100 = 0 and becomes 1. Without it a weak enemy could have no hit points.
    return Json::object({
        {"enemy_id", enemy.id},
        {"unit_id", enemy.unitId},
        {"attack", std::max(1, stage.enemyAttack * enemy.attackPercent / 100)},
        {"hp", std::max(1, stage.enemyHp * enemy.hpPercent / 100)},
        {"img_scale", enemy.scalePercent},
        {"pos_x", place.x},
        {"pos_y", place.y},
        {"boss_type_int", enemy.rank},
        {"attacks", attackRows(enemy)},
    });
}

/// A boss bursts into the loot mini-game; everybody else's drops fly straight to the player.
void addRewards(Json& row, const Enemy& enemy, const Stage& stage, Random& random, StageBattle& battle)
{
    std::vector<Goods> drops = rollDrops(enemy.drops, random);
    std::vector<Goods> loot;
    if (enemy.rank == EnemyRank::Boss) {
        loot = rollDrops(stage.bossLoot, random);
        // Twelve separate entries of one coin value each, so that the mini-game has single coins
        // to hand out. The boss's own drops stay in the ordinary list.
        loot.insert(loot.end(), kBossCoins, {World::creditsItemId, stage.coinValue});
    } else {
        // Here the coins are merged into one entry: a mini-boss in a stage with a coin value of 50
        // drops 4 * 50 = 200 credits at once, an ordinary enemy 50.
        const int coins = enemy.rank == EnemyRank::MiniBoss ? kMiniBossCoins : 1;
        drops.push_back({World::creditsItemId, coins * stage.coinValue});
    }
    row.set("final_rewards", offer(drops, battle.drops)).set("minigame_rewards", offer(loot, battle.miniGameLoot));
}

Json obstacleRow(const Placement& place)
{
    // A guards value of 0 means that no enemy owns the obstacle. Obstacles never carry rewards of
    // their own.
    return Json::object({{"obstacle_id", place.id},
                         {"owner_int", place.guards ? ObstacleOwner::Enemy : ObstacleOwner::Nobody},
                         {"owner_id", place.guards},
                         {"pos_x", place.x},
                         {"pos_y", place.y},
                         {"final_rewards", Json::array()}});
}

} // namespace

StageBattle rollStageBattle(const World& world, const Stage& stage, Random& random)
{
    StageBattle battle;
    Json waves = Json::array();
    for (const Wave& wave : stage.waves) {
        Json enemies = Json::array();
        for (const Placement& place : wave.enemies) {
            // The same enemy may be placed several times, and each placement rolls its own drops.
            const Enemy& enemy = world.enemies.at(place.id);
            Json row = enemyRow(enemy, place, stage);
            // Set before the push, so positions start at 1, and they start again in every wave.
            row.set("formation_pos", enemies.size() + 1);
            addRewards(row, enemy, stage, random, battle);
            enemies.push(std::move(row));
        }
        waves.push(Json::object({{"id", waves.size() + 1},
                                 {"stage_id", stage.id},
                                 {"final_enemies", enemies},
                                 {"battle_obstacles", master::rowsOf(wave.obstacles, obstacleRow)}}));
    }
    battle.answer = master::stageRow(world, stage);
    battle.answer.set("battles", std::move(waves));
    return battle;
}

} // namespace server
