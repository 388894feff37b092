/*
 * Simulates shots and compares their events, frames, paths and end points with values worked out
 * by hand. A shot reads state and writes its outcome to next, so several shots can start from the
 * same state, and a test that plays on has to copy next back itself. The helpers framesOf and hits
 * look at the latest shot. The last tests cover gyropads between turns and the aim guides, which
 * predict the same bounces without a shot.
 */
#include "battle/model/AimGuides.h"
#include "tests/battle/model/ModelTest.h"

using namespace testing;
using eng::Vec2;

namespace {

using ShotTest = ModelTest;

// The unit starts at y = 50 and first moves 10 a frame, with frames counted from 0. It meets the
// enemy on frame 11 at 50 + 12 * 10 = 170 and the far wall on frame 28 at 50 + 29 * 10 = 340.
TEST_F(ShotTest, StraightShotsEndWhereTheyDoOnPaper)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Ints walls;
        Event event;
        Ints eventFrames;
        int frames;
        Vec2 end;
    };
    const auto lancerAndEnemy = [&] { unit().launchType = LaunchType::Lancer, addEnemy(); };
    // The far enemy is never hit but must live, because a bump without a living enemy is no combo.
    const auto ally = [&] { unit(1).posn = {160, 150}, addEnemy({40, 300}); };
    // The pad's angle is left at 0, so the unit leaves along x and ends at the pad's height, 150.
    // It is held for 40 frames, from 6 to 46.
    const auto pad = [&] { state.gyropads = {{.posn = {160, 150}, .radius = 16, .limit = 2, .isActive = true}}; };
    const Case cases[] = {
        {"empty field", [] {}, {28}, Event::EnemyDamaged, {}, 70, {160, 148}},
        {"dead enemy", [&] { addEnemy().hp = 0; }, {28}, Event::EnemyDamaged, {}, 70, {160, 148}},
        {"enemy", [&] { addEnemy(); }, {30}, Event::EnemyDamaged, {11}, 69, {160, 162}},
        {"boss",
         [&] {
             addEnemy({160, 200}, BossType::Boss);
         },
         {32},
         Event::EnemyDamaged,
         {11},
         68,
         {160, 134.5}},
        {"shield", [&] { addShield(); }, {39}, Event::ShieldDamaged, {11}, 66, {160, 78}},
        {"lancer", lancerAndEnemy, {28, 61}, Event::EnemyDamaged, {11, 38}, 80, {160, 99.5}},
        {"bump combo", ally, {45}, Event::PartySkillActivated, {6}, 77, {160, 226.25}},
        {"gyropad catch", pad, {51}, Event::GyropadUnitCollided, {6}, 100, {83, 150}},
        {"gyropad release", pad, {51}, Event::GyropadUnitLaunched, {46}, 100, {83, 150}},
        {"power-up", [&] { addPowerUp(PowerUpType::Time); }, {38}, Event::PowerUpCollected, {1}, 80, {160, 148}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.arrange();
        const QuestState before = state;
        shoot();
        EXPECT_EQ(framesOf(Event::WallCollided), c.walls);
        EXPECT_EQ(framesOf(c.event), c.eventFrames);
        EXPECT_EQ(next.frames, c.frames);
        EXPECT_THAT(next.partyUnits[0].posn, IsAt(c.end.x, c.end.y));
        // Units that never move get an entry for each frame as well.
        EXPECT_THAT(next.partyUnits, Each(Field(&PartyUnitModel::path, SizeIs(c.frames))));
        EXPECT_EQ(state, before);
    }
}

// The angle is that of the pull, and the unit goes the opposite way. For 210 degrees, 10 a frame
// gives x = 160 + 8.66 and y = 50 + 5. The lock is taken once and released once.
TEST_F(ShotTest, TheUnitFliesAwayFromThePullUnderItsOwnLock)
{
    EXPECT_THAT(shoot(0).partyUnits[0].path[0], IsAt(150, 50));
    EXPECT_THAT(shoot(90).partyUnits[0].path[0], IsAt(160, 40));
    FixedAim controls({210});
    model.loadPath(&controls);
    EXPECT_THAT(next.partyUnits[0].path[0], IsAt(168.66, 55));
    EXPECT_THAT(controls.locks, ElementsAre("+angle210", "-angle210"));
}

// While wallCollided names the wall, a shot into it raises no event. With the mark cleared, the
// same shot from the same place collides on frame 0.
TEST_F(ShotTest, AWallTurnsAUnitOnlyOnceItHasLeftIt)
{
    unit().posn = {16, 200};
    unit().wallCollided = Wall::Left;
    EXPECT_THAT(shoot(0).partyUnits[0].posn, IsAt(15, 200));
    EXPECT_THAT(framesOf(Event::WallCollided), IsEmpty());
    unit().wallCollided = Wall::None;
    shoot(0);
    EXPECT_EQ(framesOf(Event::WallCollided).at(0), 0);
}

// Angles from 45 to 135 on either side of zero, ends included, mean a face that flips y; the
// others flip x. If the velocity already leads away from that face, the other axis is flipped
// instead.
TEST_F(ShotTest, ABouncerTreatsObstaclesAsSquares)
{
    const std::tuple<float, Vec2, Vec2> cases[] = {
        {90, {1, 2}, {1, -2}},   {45, {1, 2}, {1, -2}},  {135, {-1, 2}, {-1, -2}},  {-45, {1, -2}, {1, 2}},
        {44, {1, 2}, {-1, 2}},   {180, {-1, 2}, {1, 2}}, {-136, {-1, -2}, {1, -2}}, {-135, {-1, -2}, {-1, 2}},
        {50, {3, -1}, {-3, -1}}, // Already leaving the face that it touches.
    };
    for (const auto& [angle, velocity, reflected] : cases)
        EXPECT_EQ(QuestModel::reflectionForRectangle(angle, velocity), reflected) << angle;
}

TEST_F(ShotTest, AShotWithoutFrictionIsStopped)
{
    unit().launchType = LaunchType::None;
    // Nothing slows this unit down, so the frame limit ends the simulation and the remaining speed
    // is set to 0.
    EXPECT_EQ(shoot().frames, 10'000);
    EXPECT_THAT(next.partyUnits, Each(Field(&PartyUnitModel::remainingSpeed, 0)));
}

TEST_F(ShotTest, OnlyOneEnemyIsStruckInAFrame)
{
    unit().launchType = LaunchType::Lancer;
    addEnemy({155, 200});
    addEnemy({165, 200});
    shoot();
    // Both enemies are in reach at the same time, so the second one, by index, has to wait for the
    // next frame.
    EXPECT_THAT(eventsOf(next, Event::EnemyDamaged)[1], Pair(12, _));
    EXPECT_EQ(hits()[0].enemyIndex, 0);
    EXPECT_EQ(hits()[1].enemyIndex, 1);
}

TEST_F(ShotTest, ABumpNudgesTheAllyAndIsAComboOnlyWhileAnEnemyLives)
{
    unit(1).posn = {160, 150};
    unit(1).power = {{ComponentType::Laser, 1, 1}};
    addEnemy({40, 300});
    EXPECT_THAT(shoot().partyUnits[1].posn, IsAt(160, 178));
    EXPECT_EQ(framesOf(Event::ComponentActivated), Ints{6});
    EXPECT_EQ(next.projectiles.at(0).ownerIndex, 1);

    // The shot left state alone, so the ally is back at 150. It is still pushed, but its power
    // stays unused.
    state.enemyUnits[0].hp = 0;
    EXPECT_GT(shoot().partyUnits[1].posn.y, 150);
    EXPECT_THAT(next.projectiles, IsEmpty());
    EXPECT_THAT(framesOf(Event::PartySkillActivated), IsEmpty());
}

TEST_F(ShotTest, AGyropadIsSpentForTheTurnAndTurnsForTheNext)
{
    state.gyropads = {
        {.posn = {160, 150}, .radius = 16, .angle = 350, .limit = 2, .rotationSpeed = 20, .isActive = true},
        {.posn = {160, 100}, .radius = 16, .angle = 90, .limit = 0, .rotationSpeed = 20}};
    // The turn update works on state, so the shot's outcome must be carried over first.
    state = shoot();
    EXPECT_EQ(state.gyropads[0].limit, 1);
    EXPECT_FALSE(state.gyropads[0].isActive);
    model.updateGyropadTurn();
    // The used pad turns from 350 by 20 to 370, which wraps to 10, and is ready again. The pad
    // with no uses left neither turns nor wakes.
    EXPECT_THAT(state.gyropads,
                ElementsAre(AllOf(Field(&GyropadModel::angle, 10), Field(&GyropadModel::isActive, true)),
                            AllOf(Field(&GyropadModel::angle, 90), Field(&GyropadModel::isActive, false))));
}

TEST_F(ShotTest, GuidesShowTwoBounces)
{
    const auto guide = [&] { return computeAimGuides(state, model.size).at(UP); };
    // There is one guide per whole degree from 0 to 360, both ends included.
    EXPECT_THAT(computeAimGuides(state, model.size), SizeIs(361));
    addEnemy();
    EXPECT_THAT(guide(), ElementsAre(IsAt(160, 50), IsAt(160, 170), IsAt(160, 0)));
    unit().launchType = LaunchType::Lancer;
    EXPECT_THAT(guide(), ElementsAre(IsAt(160, 50), IsAt(160, 340), IsAt(160, 0)));
    state.gyropads = {{.posn = {165, 150}, .radius = 16, .limit = 1, .isActive = true}};
    // A gyropad bends the guide through its own centre, even when it is hit off centre, and then
    // along its angle to the side wall.
    EXPECT_THAT(guide(), ElementsAre(IsAt(160, 50), IsAt(165, 150), IsAt(304, 150)));
}

} // namespace
