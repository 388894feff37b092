/*
 * Checks how an enemy's node reacts to hits, death and attacks, and above all which turn locks it
 * holds meanwhile. A hit takes the HP lock, the final hit lets the health bar drain, and a death
 * replaces that lock with its own until the enemy has left. A lock that stayed behind would stop
 * the battle, and one released early would let the next turn start over a running animation.
 */
#include "tests/battle/nodes/StagedBattle.h"

using namespace eng;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The damage passed on is the whole loss since full health, not the part of this hit: going from
// 900 to 600 still reports 400.
void hit(EnemyUnit* enemy, int hpLeft, bool final)
{
    enemy->partyUnitCollision(StagedBattle::kEnemyHp - hpLeft, hpLeft, final, false, false);
}

TEST(EnemyUnit, HoldsOneLockFromTheFirstHitUntilTheLastHasDrained)
{
    StagedBattle battle;
    auto* enemy = battle.first<EnemyUnit>();
    const Vec2 home = battle.find("full-24.png")->getPosition();

    hit(enemy, 900, false);
    // Three seconds are longer than a drain takes, but without a final hit the lock stays. The
    // second hit must then share it instead of adding another.
    battle.wait(3);
    hit(enemy, 600, true);
    EXPECT_TRUE(battle.sees("400"));
    EXPECT_THAT(battle.locks(), ElementsAre("EnemyUnit HP"));
    EXPECT_TRUE(enemy->getHealthBar()->getDirty());

    battle.waitForLocks(1.2f);
    // The bar's flag is cleared a step after the lock is released.
    battle.step();
    EXPECT_FALSE(enemy->getHealthBar()->getDirty());
    EXPECT_EQ(enemy->getParent(), battle.arena);
    // The hits move the picture, and it has to end where it started.
    EXPECT_NEAR(battle.find("full-24.png")->getPositionX(), home.x, 0.01f);
}

TEST(EnemyUnit, DiesOnceAndTakesNoLockAfterwards)
{
    StagedBattle battle;
    auto* enemy = battle.first<EnemyUnit>();
    hit(enemy, 0, true);
    // Waits until the HP lock is gone and the death lock alone is left, so that the calls below
    // meet an enemy that is already dying.
    battle.waitUntil("the death", [&] { return battle.locks() == std::vector<std::string>{"EnemyUnit Death"}; });

    battle.soundsPlayed().clear();
    enemy->die();
    hit(enemy, -50, false);
    battle.waitForLocks(0.4f);
    EXPECT_EQ(enemy->getParent(), nullptr);

    // A hit that arrives after the enemy has left must neither take a lock nor play a sound.
    enemy->partyUnitCollision(10, -60, false, true, true);
    battle.wait(1);
    EXPECT_THAT(battle.locks(), IsEmpty());
    EXPECT_THAT(battle.soundsPlayed(), ElementsAre(testing::HasSubstr("sfx_death_")));
}

TEST(EnemyUnit, TheLastBossTakesTheOthersAndTheirLocksWithIt)
{
    StagedBattle battle({StagedBattle::enemy(0.5f, BossType::Boss), StagedBattle::enemy(0.15f)});
    const auto enemies = battle.all<EnemyUnit>();
    // This hit is not final, so the second enemy would hold its lock for good. The boss's death
    // has to release it.
    hit(enemies[1], 500, false);
    hit(enemies[0], 0, true);
    EXPECT_THAT(battle.locks(), ElementsAre("EnemyUnit HP", "EnemyUnit HP"));

    battle.waitForLocks(2.5f);
    battle.step(2);
    EXPECT_THAT(battle.all<EnemyUnit>(), IsEmpty());
}

TEST(EnemyUnit, ABossOfAnEarlierWaveFlees)
{
    // With a second wave to come, the boss teleports out instead of dying with the death sound.
    StagedBattle battle({StagedBattle::enemy(0.5f, BossType::Boss)}, 2);
    auto* boss = battle.first<EnemyUnit>();
    battle.soundsPlayed().clear();
    hit(boss, 0, true);
    battle.wait(3);
    EXPECT_THAT(battle.locks(), ElementsAre("EnemyUnit Death"));

    battle.waitForLocks(1.5f);
    EXPECT_EQ(boss->getParent(), nullptr);
    EXPECT_THAT(battle.soundsPlayed(), ElementsAre(testing::HasSubstr("sfx_teleport_out")));
}

TEST(EnemyUnit, OnlyABossThatIsAtRestWindsUpAnAttack)
{
    StagedBattle battle({StagedBattle::enemy(0.5f, BossType::MiniBoss), StagedBattle::enemy(0.15f)});
    const auto enemies = battle.all<EnemyUnit>();
    EXPECT_EQ(enemies[1]->attack(), 0);
    EXPECT_THAT(battle.locks(), IsEmpty());

    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(enemies[0]->attack(), 1);
        // While the first wind-up runs, a further call returns 0 and takes no second lock. The
        // next round shows that the boss can attack again once it is over.
        EXPECT_EQ(enemies[0]->attack(), 0);
        battle.wait(2);
        EXPECT_THAT(battle.locks(), ElementsAre("EnemyUnit Attack"));
        battle.waitForLocks(1);
    }
}

TEST(EnemyUnit, ShowsItsCountdownAndHasTheCatalogueCircle)
{
    StagedBattle battle;
    auto* enemy = battle.first<EnemyUnit>();
    // The label shows the first number of the list.
    enemy->updateTurns({12, 99});
    EXPECT_TRUE(battle.sees("12"));
    EXPECT_FALSE(battle.sees("99"));
    EXPECT_EQ(battle.find("enemy_attack_backing.png")->getContentSize().width, 25);

    // The picture is 400 pixels high, and shown at 0.28.
    enemy->setCollisionData({100, 300}, 200);
    // The y is turned over, 400 - 300 = 100, so both coordinates come to 100 * 0.28 / 2 = 14. The
    // radius is 200 * 0.28 / 2 = 28, and nine tenths of that are 25.2.
    EXPECT_NEAR(enemy->getCollisionCentre().distance({14, 14}), 0, 0.001f);
    EXPECT_FLOAT_EQ(enemy->getCollisionRadius(), 25.2f);
}

} // namespace
