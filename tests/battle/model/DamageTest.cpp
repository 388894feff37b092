/*
 * Checks damage against figures worked out by hand, based on an attack of 100. A test arranges the
 * unit, its targets and the dice in `state`, `shoot` plays the shot into `next`, and `damages` and
 * `hits` read the events back from there. As `state` itself is not moved on, a second `shoot`
 * starts from the same position; `reset` is needed only to clear what an earlier case added.
 */
#include "tests/battle/model/ModelTest.h"

using namespace testing;

namespace {

class DamageTest : public ModelTest {
protected:
    /// The unit reaches the boss and its weak spot in the same frame.
    EnemyUnitModel& addBossWithWeakSpot()
    {
        // With a unit radius of 16, the weak spot is touched at a height of 185 - 7 - 16 = 162 and
        // the boss at 200 - 20 - 16 = 164, less than one step of 10 apart.
        state.weakSpot = {.posn = {160, 185}, .radius = 7, .active = true};
        return addEnemy({160, 200}, BossType::Boss);
    }
};

TEST_F(DamageTest, ElementsCriticalHitsAndEventBonusesMultiplyInOrder)
{
    struct Case {
        Element own, target;
        float attackUp;
        int roll, bonusPercent, damage;
    };
    using enum Element;
    // Water on Fire: 100 x 2 for the effect, x 2 for the critical hit and x 1.3 for the element
    // make 520. The last case shows the rounding: 101.7 is cut to 101 before it is doubled to 202
    // and raised by half to 303.
    const Case cases[] = {
        {Fire, Fire, 1, 2, 100, 100},      {Fire, Earth, 1, 2, 100, 130},   {Fire, Water, 1, 2, 100, 70},
        {Light, Shadow, 1, 2, 100, 130},   {Shadow, Light, 1, 2, 100, 130}, {Water, Fire, 2, 1, 100, 520},
        {Fire, Fire, 1.017f, 0, 150, 303},
    };
    for (const Case& c : cases) {
        reset();
        unit().element = c.own;
        unit().effects = {{EffectType::AttackUp, c.attackUp, 1, 1}};
        addEnemy().element = c.target;
        // Both entries name the unit, but the expected damages come out only if the second
        // percentage counts and the 900 does not.
        model.eventUnits = {{kKnownUnit, 99, 900}, {kKnownUnit, 0, c.bonusPercent}};
        loadDice({{100, c.roll}});
        shoot();
        // Stops the test when there is no hit, as the lines below index the first one.
        ASSERT_EQ(damages(), Ints{c.damage});
        EXPECT_EQ(hits()[0].critical, c.roll <= 1);
        EXPECT_EQ(hits()[0].hp, kEnemyHp - c.damage);
    }
}

TEST_F(DamageTest, AKillShowsWhatWasLeftAndOnlyTheLastHitIsFinal)
{
    unit().launchType = LaunchType::Lancer;
    addEnemy().hp = 130;
    shoot();
    // The second hit shows the 30 that were left, while the health itself falls by the full 100 to
    // -70.
    ASSERT_EQ(damages(), (Ints{100, 30}));
    EXPECT_FALSE(hits()[0].final);
    EXPECT_TRUE(hits()[1].final);
    EXPECT_EQ(hits()[1].hp, -70);
}

TEST_F(DamageTest, OnlyTheLastWavesBossTakesItsFollowersWithIt)
{
    // `reset` plans two waves, so round 1 is the last.
    const std::tuple<int, BossType, int> cases[] = {
        {1, BossType::Boss, 0}, {0, BossType::Boss, kEnemyHp}, {1, BossType::MiniBoss, kEnemyHp}};
    for (const auto& [round, type, followerHp] : cases) {
        reset();
        state.round = round;
        addEnemy({160, 200}, type).hp = 1;
        // Far from the path straight up at x = 160, so it can only fall together with the boss.
        addEnemy({40, 300});
        EXPECT_EQ(shoot().enemyUnits[1].hp, followerHp);
    }
}

TEST_F(DamageTest, AShieldFallsWithItsOwnerAlone)
{
    // These records have no formation position, like any that come from the resume file or from another player.
    planWave({BossType::None, BossType::None});
    model.roundStart(false);
    model.loadEnemyCollisionData({{40, 300}, {160, 200}}, {20, 20});
    // Enemy 1 stands in the path and dies from the first hit.
    state.enemyUnits[1].hp = 1;
    // Owners count from 1, so enemy 1 owns the shield with owner 2, and 0 stands for no owner.
    for (int owner : {0, 1, 2})
        addShield({40, 200}, owner);
    const auto haveHp = [](auto... hp) { return ElementsAre(Field(&ShieldModel::hp, hp)...); };
    EXPECT_THAT(shoot().shields, haveHp(1000, 1000, 0));
    // An enemy without a formation position must not take the shield without an owner along,
    // though both hold 0.
    state.enemyUnits[1].formationIndex = 0;
    EXPECT_THAT(shoot().shields, haveHp(1000, 1000, 1000));
}

TEST_F(DamageTest, TheWeakSpotIsTripledOnceAShotAndMergesWithTheHitOnTheBoss)
{
    unit().launchType = LaunchType::Lancer;
    addBossWithWeakSpot();
    shoot();
    // 100 for the boss and 3 x 100 for the weak spot merge into 400. The later hit on the spot is
    // back to 100.
    ASSERT_EQ(damages(), (Ints{400, 100, 100}));
    EXPECT_EQ(hits()[0].hitCounter, 2);
    EXPECT_THAT(hits(), ElementsAre(Field(&EnemyDamaged::weakspot, true), Field(&EnemyDamaged::weakspot, false),
                                    Field(&EnemyDamaged::weakspot, true)));

    unit().ability = {{ComponentType::WeakSpotDamageUp, 1, 2.5f}};
    shoot();
    // The bonus counts each time, the tripling once: 100 + 100 x 3 x 2.5 = 850, then 100 x 2.5 =
    // 250.
    EXPECT_EQ(damages(), (Ints{850, 100, 250}));
}

TEST_F(DamageTest, AProjectileCanTakeTheCriticalWeakSpotButNotItsBonus)
{
    addBossWithWeakSpot();
    unit().superPower = {{ComponentType::WeakSpotDamageUp, 1, 2}, {ComponentType::Laser, 1, 0.5f}};
    shoot(UP, true);
    // The laser deals 50 and uses up the tripling with 50 x 3. The unit then gets only its own
    // bonus on the spot, 100 x 2.
    EXPECT_EQ(damages(), (Ints{50 + 150, 100 + 200}));
    EXPECT_TRUE(hits()[0].projectile && hits()[0].weakspot);
    EXPECT_THAT(framesOf(Event::ProjectileAbsorbed), SizeIs(1));
}

TEST_F(DamageTest, AWeakSpotThatIsNotShownCannotBeHit)
{
    addBossWithWeakSpot();
    state.weakSpot.active = false;
    unit().superPower = {{ComponentType::Laser, 1, 0.5f}};
    shoot(UP, true);
    EXPECT_EQ(damages(), (Ints{50, 100}));
}

TEST_F(DamageTest, AShieldBreakerHelpsTheUnitButNotItsProjectiles)
{
    addShield().hp = 320;
    unit().superPower = {{ComponentType::ShieldBreaker, 1, 3}, {ComponentType::Laser, 1, 0.5f}};
    const auto shown = eventsOf(shoot(UP, true), Event::ShieldDamaged);
    ASSERT_THAT(shown, SizeIs(2));
    // The laser takes a plain 50 from the 320. The unit hits for 100 x 3 = 300, of which the
    // remaining 270 are shown, and leaves -30.
    EXPECT_THAT(shown[0].second.shieldDamaged, FieldsAre(0, 0, 50, 270, 1, true));
    EXPECT_THAT(shown[1].second.shieldDamaged, FieldsAre(0, 0, 270, -30, 1, false));
}

TEST_F(DamageTest, StackedEffectsNeverTurnAHitIntoAHeal)
{
    // Forty doublings of 100 give about 1.1 x 10^14, far beyond an `int`, yet the hit must still
    // show as the enemy's whole health.
    unit().effects.assign(40, {EffectType::AttackUp, 2, 1, 1});
    addEnemy();
    loadDice({{100, 0}});
    shoot();
    EXPECT_EQ(damages(), Ints{kEnemyHp});
}

} // namespace
