/*
 * Checks the animations that replay a skill component's projectiles. A helper flies the
 * projectiles ahead of time and records their paths; the animation then moves its nodes along
 * these paths by the number of frames given to update. The tests check when update reports the
 * end, where the nodes stand in between, and that the nodes leave the arena by themselves.
 */
#include "battle/skills/SkillComponentAnim.h"

#include "battle/model/Projectiles.h"
#include "tests/battle/nodes/StagedBattle.h"

using namespace eng;

namespace {

constexpr Vec2 kOrigin{160, 120};

/// The component's projectiles, each flown for 40 frames.
std::vector<ProjectileModel> flown(const StagedBattle& battle, ComponentType type, int level, Element element)
{
    auto projectiles = getProjectilesForComponent(type, level, 1, kOrigin, false, battle.quest->getModel().state);
    for (ProjectileModel& projectile : projectiles) {
        projectile.element = element;
        // Moves first and records afterwards, in a straight line and without walls or enemies.
        // Points that a path already has count towards the 40.
        while (projectile.path.size() < 40) {
            projectile.posn += projectile.velocity;
            projectile.path.push_back(projectile.posn);
        }
    }
    return projectiles;
}

TEST(SkillComponentAnim, EveryKindEndsAndClearsItsNodesAway)
{
    StagedBattle battle;
    // The number of children to return to after each animation, since the test removes no node
    // itself.
    const std::size_t before = battle.arena->getChildren().size();
    for (const ComponentType type : {ComponentType::Laser, ComponentType::Shockwave, ComponentType::Bullet,
                                     ComponentType::Homing, ComponentType::HomingLance, ComponentType::Explosion}) {
        for (const Element element : kEveryElement) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type));
            SkillComponentAnim animation(type, 1, flown(battle, type, 1, element));
            for (Node* node : animation.getNodes())
                battle.arena->addChild(node);

            int frames = 1;
            // frames counts the calls of update, the one that returns false included, so a path of
            // 40 points ends at 40. The limit of 200 keeps an animation that does not end from
            // hanging the test.
            for (; animation.update(1) && frames < 200; ++frames)
                battle.step();
            // An explosion lasts as long as its movie.
            EXPECT_NEAR(frames, type == ComponentType::Explosion ? 72 : 40, type == ComponentType::Explosion ? 4 : 0);
            EXPECT_FALSE(animation.update(1));
            // The nodes may outlast the animation by about a second before they are gone.
            battle.wait(1.1f);
            EXPECT_EQ(battle.arena->getChildren().size(), before);
        }
    }
}

TEST(SkillComponentAnim, OneWithNothingToShowEndsAtOnce)
{
    StagedBattle battle;
    // Walks through the types by number up to Heal, including those that have nothing to draw.
    // Without projectiles the first update must already report the end.
    for (int type = 0; type <= static_cast<int>(ComponentType::Heal); ++type)
        EXPECT_FALSE(SkillComponentAnim(static_cast<ComponentType>(type), 9, {}).update(1)) << type;
    // Another player's state may hold a projectile that never flew.
    ProjectileModel grounded;
    // It has an element but an empty path, so there is no point at which a sprite could stand.
    grounded.element = Element::Fire;
    EXPECT_FALSE(SkillComponentAnim(ComponentType::HomingLance, 1, {grounded}).update(1));
}

TEST(SkillComponentAnim, SpritesKeepUpWithTheReplay)
{
    StagedBattle battle;
    const auto bullets = flown(battle, ComponentType::Bullet, 1, Element::Fire);
    SkillComponentAnim ring(ComponentType::Bullet, 1, bullets);
    // Updates add up, also when frames are skipped: 3 + 2 leads to point 5 of the path, counted
    // from 0.
    ring.update(3);
    ring.update(2);
    EXPECT_EQ(ring.getNodes()[7]->getPosition(), bullets[7].path[5]);

    const auto seekers = flown(battle, ComponentType::Homing, 1, Element::Fire);
    SkillComponentAnim swarm(ComponentType::Homing, 1, seekers);
    swarm.update(19);
    // Halfway the sprite swings 20 to each side of its path. At the last point, 39, it has to be
    // back on it, where the projectile ends.
    EXPECT_EQ(swarm.getNodes()[0]->getPosition(), seekers[0].path[19] + Vec2(20, 20));
    swarm.update(20);
    EXPECT_EQ(swarm.getNodes()[0]->getPosition(), seekers[0].path[39]);

    SkillComponentAnim laser(ComponentType::Laser, 1, flown(battle, ComponentType::Laser, 1, Element::Fire));
    laser.update(9);
    laser.update(1);
    const Node* beam = laser.getNodes().front();
    // After ten frames the beam reaches 0.95 * 250 = 237.5 above its own position.
    EXPECT_NEAR(topOf(beam) - beam->getPositionY(), 0.95f * 250, 0.1f);
}

} // namespace
