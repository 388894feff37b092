/*
 * Checks what skill components do: the projectiles they fire, the effects they give and the
 * changes they make at once. Most tests prepare the units and enemies, run cast or shoot, and read
 * the outcome from next. Effects are written as type, modifier, turns and level, and many types
 * appear here as bare numbers, so renumbering an enum breaks the tables. With a unit's attack of
 * 100, a modifier of 2 stands for 200 damage, shared among the projectiles of the pattern.
 */
#include "battle/model/Effects.h"
#include "battle/model/Projectiles.h"
#include "tests/battle/model/ModelTest.h"

using namespace testing;
using eng::Vec2;

namespace {

class SkillTest : public ModelTest {
protected:
    // Picks out one type, because a unit also keeps the effect that triggered the new one.
    static std::vector<Effect> effectsOf(const std::vector<Effect>& effects, int type)
    {
        std::vector<Effect> found;
        std::ranges::copy_if(effects, std::back_inserter(found),
                             [&](const Effect& effect) { return effect.type == EffectType{type}; });
        return found;
    }
};

// The last projectile of a pattern shows its count, spacing and timing at once. The total of 48
// divides evenly by each count here, so 8 homing shots carry 6 each. Homing shots start on a
// circle of 30 and leave 10 frames apart: the eighth starts at 315 degrees, (21.213, -21.213),
// after 70 frames. The sixteenth bullet flies at 337.5 degrees with speed 5, which gives (4.619,
// -1.913).
TEST_F(SkillTest, EveryPatternHasItsProjectiles)
{
    struct Case {
        ComponentType type;
        int level, count;
        float radius;
        int maxDuration;
        Vec2 lastStart, lastVelocity;
        int lastDelay;
    };
    using enum ComponentType;
    // Without a target, seekers fly to the right.
    const Case cases[] = {
        {Laser, 1, 1, 20, 50, {}, {0, 25}, 0},
        {Laser, 2, 2, 20, 50, {}, {0, 25}, 0},
        {Laser, 3, 4, 20, 50, {}, {-12.5, -12.5}, 0},
        {Shockwave, 1, 3, 20, 200, {}, {0, -2.5}, 0},
        {Shockwave, 2, 4, 20, 200, {}, {0, 2.5}, 0},
        {Bullet, 1, 16, 5, 100, {}, {4.619, -1.913}, 0},
        {Homing, 1, 2, 5, 100, {-30, 0}, {5, 0}, 10},
        {Homing, 2, 4, 5, 100, {0, -30}, {5, 0}, 30},
        {Homing, 3, 8, 5, 200, {21.213, -21.213}, {5, 0}, 70},
        {Homing, 4, 12, 5, 200, {25.981, -15}, {5, 0}, 110},
        {HomingLance, 1, 3, 5, 150, {}, {5, 0}, 40},
        {Explosion, 1, 1, 100, 100, {}, {}, 0},
        {Explosion, 2, 1, 150, 100, {}, {}, 0},
        {Explosion, 3, 1, 300, 100, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Message() << "type " << static_cast<int>(c.type) << " level " << c.level);
        const auto shots = getProjectilesForComponent(c.type, c.level, 48, {}, false, state);
        // This has to stop the test, as back() on an empty list is undefined.
        ASSERT_THAT(shots, SizeIs(c.count));
        const ProjectileModel& last = shots.back();
        EXPECT_EQ(std::tuple(last.type, last.modifier, last.radius, last.maxDuration, last.delay, last.projectileIndex),
                  std::tuple(c.type, 48 / c.count, c.radius, c.maxDuration, c.lastDelay, c.count - 1));
        EXPECT_THAT(last.posn, IsAt(c.lastStart.x, c.lastStart.y));
        EXPECT_THAT(last.velocity, IsAt(c.lastVelocity.x, c.lastVelocity.y));
    }
}

TEST_F(SkillTest, ALevelWithoutAPatternFiresNothingButIsStillAnnounced)
{
    using enum ComponentType;
    cast({{Laser, 4, 1},
          {Shockwave, 3, 1},
          {Bullet, 2, 1},
          {Homing, 0, 1},
          {HomingLance, 2, 1},
          {Explosion, 4, 1},
          {Laser, 1, 1}});
    EXPECT_THAT(framesOf(Event::ComponentActivated), SizeIs(7));
    // The tag is the component's index in the cast, so the skipped ones before it still count and
    // the laser gets 6.
    EXPECT_THAT(next.projectiles, ElementsAre(Field(&ProjectileModel::componentTag, 6)));
    EXPECT_EQ(next.partyUnits[0].superPowerTurns, 7);
}

// Each cast is worth 200. The laser deals it whole to both enemies, one of four shockwaves deals
// 50, one of sixteen bullets 200 / 16 = 12.5 cut to 12, and both homing shots deal 100 to the
// first enemy.
TEST_F(SkillTest, LasersPierceAndOtherShotsStopAtTheirFirstEnemy)
{
    const std::tuple<SkillComponent, Ints> cases[] = {
        {{ComponentType::Laser, 1, 2}, {200, 200}},
        {{ComponentType::Shockwave, 2, 2}, {50}},
        {{ComponentType::Bullet, 1, 2}, {12}},
        {{ComponentType::Homing, 1, 2}, {100, 100}},
    };
    for (const auto& [component, expected] : cases) {
        reset();
        addEnemy({160, 200});
        addEnemy({160, 300});
        cast({component});
        EXPECT_EQ(damages(), expected);
        EXPECT_EQ(next.enemyUnits[1].hp < kEnemyHp, component.type == ComponentType::Laser);
    }
}

// The caster is at (160, 50), so the first enemy is 119 away and hit, while the second at 120 is
// just out of reach. Both explosions land in the same frame and merge into one event per enemy:
// 100 + 50 = 150 with a hit counter of 2. The shot lasts until the explosions have run their 100
// frames.
TEST_F(SkillTest, AnExplosionHitsEverythingInReachOnceAndKeepsTheShotGoing)
{
    addEnemy({160, 169});
    addEnemy({160, 170});
    addEnemy({100, 50});
    cast({{ComponentType::Explosion, 1, 1}, {ComponentType::Explosion, 1, 0.5f}});
    EXPECT_EQ(damages(), (Ints{150, 150}));
    EXPECT_THAT(hits(), Each(Field(&EnemyDamaged::hitCounter, 2)));
    EXPECT_EQ(next.enemyUnits[1].hp, kEnemyHp);
    EXPECT_EQ(framesOf(Event::ProjectileAbsorbed), (Ints{0, 0}));
    EXPECT_EQ(next.frames, 102);
}

TEST_F(SkillTest, SeekersSkipWhatTheyTouchAndALanceTurnsOnce)
{
    addEnemy({160, 60});
    addEnemy({160, 100}).hp = 0;
    addEnemy({60, 50});
    addEnemy({260, 50});
    // The enemy 10 away is already touched and the next one is dead. The last two are equally near
    // at 100, and the earlier in the list wins.
    EXPECT_THAT(getNearestEnemyPosn({160, 50}, 5, state), IsAt(60, 50));

    reset();
    addEnemy({160, 152});
    addEnemy({260, 130});
    addEnemy({260, 230});
    cast({{ComponentType::HomingLance, 1, 3}});
    // The three lances deal 100 each to the first enemy, turn right at y = 130 towards the second
    // and pierce it as well. They then keep that direction and do not seek the third.
    EXPECT_THAT(next.projectiles, Each(Field(&ProjectileModel::velocity, IsAt(5, 0))));
    EXPECT_THAT(next.enemyUnits,
                ElementsAre(Field(&EnemyUnitModel::hp, kEnemyHp - 300), Field(&EnemyUnitModel::hp, kEnemyHp - 300),
                            Field(&EnemyUnitModel::hp, kEnemyHp)));
}

TEST_F(SkillTest, EveryEffectComponentGivesItsEffect)
{
    // Indexed by component number minus 7. The numbers left out, 18 to 21, 24, 25, 28 and 30, are
    // effects that come only from the triggers tested further down.
    const int effects[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 23, 26, 27, 29, 31, 32};
    for (int component = 7; component <= 30; ++component) {
        const EffectType expected{effects[component - 7]};
        cast({{ComponentType{component}, 2, 1.5f}});
        EXPECT_THAT(next.partyUnits[0].effects, ElementsAre(Effect{expected, 1.5f, 1, 2}));
        EXPECT_EQ(eventsOf(next, Event::EffectAdded).at(0).second.effectAdded.effect.type, expected);
    }
    // These lie just outside the range of effect components, or at its far end.
    for (int component : {0, 1, 6, 31})
        EXPECT_EQ(effectTypeForComponentType(ComponentType{component}), EffectType::None);
}

TEST_F(SkillTest, EachEffectRaisesOnlyWhatItShould)
{
    // Maps an effect type to the one enemy group against which it raises the attack.
    const std::map<int, int> slayedGroup{{3, 5}, {4, 7}, {5, 6}, {6, 1}, {7, 8}, {8, 4}, {9, 3}, {10, 9}};
    const std::set attack{12, 18, 19, 24}, speed{13, 20, 21, 25};
    for (int type = 1; type <= 33; ++type) {
        SCOPED_TRACE(type);
        unit().effects = {{EffectType{type}, 3, 1, 1}};
        for (int group = 0; group <= 9; ++group) {
            // The contains check must come first, since at throws for a missing key.
            const bool applies = attack.contains(type) || (slayedGroup.contains(type) && slayedGroup.at(type) == group);
            EXPECT_EQ(QuestModel::getAttackForPartyUnit(unit(), Group{group}, Element::Fire, ObstacleCategory::None),
                      applies ? 300 : 100);
        }
        EXPECT_EQ(QuestModel::getSpeedForPartyUnit(unit(), 10), speed.contains(type) ? 30 : 10);
        // Attack is multiplied, 100 to 300, but speed gets a fixed gain: a modifier of 3 adds 20
        // to 10 and to 20 alike, where multiplying would give 60.
        EXPECT_EQ(QuestModel::getSpeedForPartyUnit(unit(), 20), speed.contains(type) ? 40 : 20);
    }
}

TEST_F(SkillTest, TriggersHandOutTheirEffects)
{
    // The values of Self and Ally double as indices into partyUnits.
    enum Receiver { Self, Ally, Enemy };
    struct Case {
        int trigger, level;
        Receiver receiver;
        int given, turns;
        size_t copies;
    };
    // The lancer bumps two allies, strikes the enemy twice and meets two walls.
    const Case cases[] = {
        {14, 1, Self, 18, 4, 2}, {15, 1, Self, 19, 4, 2}, {16, 1, Self, 20, 4, 2},  {17, 1, Self, 21, 4, 2},
        {22, 1, Ally, 24, 5, 1}, {22, 2, Ally, 24, 9, 1}, {23, 1, Ally, 25, 5, 1},  {23, 2, Ally, 25, 9, 1},
        {27, 1, Ally, 28, 2, 1}, {27, 2, Ally, 28, 3, 1}, {29, 1, Enemy, 30, 1, 2}, {29, 2, Enemy, 30, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        reset();
        unit().launchType = LaunchType::Lancer;
        // The modifier is handed on unchanged. Some of these effects raise speed, so a much larger
        // one would alter the flight and with it the number of bumps and hits.
        unit().effects = {{EffectType{c.trigger}, 1.01f, 4, c.level}};
        unit(1).posn = {140, 120};
        unit(2).posn = {180, 280};
        addEnemy();
        shoot();
        const auto& effects = c.receiver == Enemy ? next.enemyUnits[0].effects : next.partyUnits[c.receiver].effects;
        EXPECT_EQ(effectsOf(effects, c.given),
                  std::vector(c.copies, Effect{EffectType{c.given}, 1.01f, c.turns, c.level}));
    }
}

TEST_F(SkillTest, AnInstantKillIsUsedUpByAnyEnemyButABoss)
{
    unit().ability = {{ComponentType::InstantKill, 1, 1}, {ComponentType::FirstHit, 1, 1}};
    addEnemy();
    EXPECT_THAT(shoot().partyUnits[0].effects, IsEmpty());
    EXPECT_EQ(damages(), Ints{kEnemyHp});

    state.enemyUnits[0].boss = true;
    // A boss takes the normal 100 and leaves the instant kill in place, while the first-hit effect
    // is used up all the same.
    EXPECT_THAT(shoot().partyUnits[0].effects, ElementsAre(Field(&Effect::type, EffectType::InstantKill)));
    EXPECT_EQ(damages(), Ints{100});
}

TEST_F(SkillTest, SwitchingAndHealingActAtOnce)
{
    state.hp = 900;
    unit(2).ability = {{ComponentType::Heal, 1, 0.25f}};
    cast({{ComponentType::SwitchLaunchType, 1, 1}});
    EXPECT_EQ(next.partyUnits[0].launchType, LaunchType::Lancer);
    EXPECT_EQ(next.hp, 1000);
    // The event reports the full 250, a quarter of 1000, although only 100 points were missing.
    EXPECT_EQ(eventsOf(next, Event::PartyHealed).at(0).second.partyHealed.heal, 250);
    // The switched type has to become the current state first; a second use of the power then
    // switches it back.
    model.loadNext();
    EXPECT_EQ(shoot(UP, true).partyUnits[0].launchType, LaunchType::Bouncer);
}

} // namespace
