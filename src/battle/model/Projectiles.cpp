/*
 * Creates the projectiles of a skill component and holds the rules by which they age, move and
 * react to a hit. A pattern is a list of directions that `volley` turns into shots; homing
 * patterns are then aimed at the nearest target and given staggered delays. After that the
 * simulation drives each shot frame by frame: it ages the shot first, moves it only if it is still
 * active, and then reports collisions.
 */
#include "battle/model/Projectiles.h"

#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"

#include <algorithm>
#include <limits>

using namespace eng;
using namespace rules;

namespace {

using Volley = std::vector<ProjectileModel>;

/// What the projectiles of one pattern have in common.
struct Ammunition {
    ComponentType type;
    float radius;
    int maxDuration;
};

constexpr Ammunition kLaser{ComponentType::Laser, 20, 50};
constexpr Ammunition kShockwave{ComponentType::Shockwave, 20, 200};
constexpr Ammunition kBullet{ComponentType::Bullet, 5, 100};
constexpr Ammunition kShortHoming{ComponentType::Homing, 5, 100};
constexpr Ammunition kLongHoming{ComponentType::Homing, 5, 200};
constexpr Ammunition kHomingLance{ComponentType::HomingLance, 5, 150};

constexpr float kLaserSpeed = 25.0f;
constexpr float kShockwaveSpeed = 2.5f;
constexpr float kBulletSpeed = 5.0f;
constexpr float kHomingSpeed = 5.0f;

/// One projectile for each direction; they share the modifier equally.
Volley volley(const Ammunition& ammunition, float modifier, Vec2 origin, float speed,
              const std::vector<Vec2>& directions)
{
    // A level without a pattern gives no directions, so the loop and its division never run. With
    // four directions and a modifier of 2, each shot carries 0.5.
    Volley shots(directions.size());
    for (int index = 0; index < countOf(shots); ++index) {
        ProjectileModel& shot = shots[index];
        shot.type = ammunition.type;
        shot.modifier = modifier / static_cast<float>(shots.size());
        shot.posn = origin;
        shot.velocity = directions[index] * speed;
        shot.radius = ammunition.radius;
        shot.maxDuration = ammunition.maxDuration;
        shot.projectileIndex = index;
    }
    return shots;
}

// A count of 4 gives 0, 90, 180 and 270 degrees; a count of 0 gives an empty list.
std::vector<Vec2> evenlyAround(int count)
{
    std::vector<Vec2> directions;
    for (int index = 0; index < count; ++index)
        directions.push_back(directionAt(static_cast<float>(index) * 360.0f / static_cast<float>(count)));
    return directions;
}

/// The pattern of a level, counted from 1; the empty one for a level that has none.
template <class Pattern>
Pattern forLevel(int level, std::initializer_list<Pattern> patterns)
{
    return level >= 1 && level <= static_cast<int>(patterns.size()) ? patterns.begin()[level - 1] : Pattern{};
}

Volley laser(int level, float modifier, Vec2 origin)
{
    // The diagonals are not of unit length: (0.5, 0.5) is about 0.71 long, so those lasers cover
    // about 17.7 a frame instead of 25.
    const auto directions =
        forLevel<std::vector<Vec2>>(level, {{Vec2(0, 1)},
                                            {Vec2(0, -1), Vec2(0, 1)},
                                            {Vec2(0.5, 0.5), Vec2(0.5, -0.5), Vec2(-0.5, 0.5), Vec2(-0.5, -0.5)}});
    return volley(kLaser, modifier, origin, kLaserSpeed, directions);
}

Volley shockwave(int level, float modifier, Vec2 origin)
{
    const auto directions = forLevel<std::vector<Vec2>>(
        level, {{Vec2(-0.5, 0.5), Vec2(0.5, 0.5), Vec2(0, -1)}, {Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1), Vec2(0, 1)}});
    return volley(kShockwave, modifier, origin, kShockwaveSpeed, directions);
}

Volley bullet(int level, float modifier, Vec2 origin)
{
    // Level 1 is the only one with bullets; any other level yields a count of 0 and so no shots.
    return volley(kBullet, modifier, origin, kBulletSpeed, evenlyAround(forLevel(level, {16})));
}

/// Each projectile aims from where it stands, and leaves some frames after the one before it.
Volley aimedInTurn(Volley shots, int framesApart, bool enemy, const QuestState& state)
{
    for (ProjectileModel& shot : shots) {
        shot.velocity = getVecToNearestEnemy(shot.posn, shot.radius, enemy, state) * kHomingSpeed;
        shot.delay = framesApart * shot.projectileIndex;
    }
    return shots;
}

Volley homing(int level, float modifier, Vec2 origin, bool enemy, const QuestState& state)
{
    constexpr float ringRadius = 30.0f;
    constexpr int framesApart = 10;
    const std::vector<Vec2> ring = evenlyAround(forLevel(level, {2, 4, 8, 12}));
    // The lifetime also runs during the delay. The last of level 4's twelve shots waits 110
    // frames, so it could never leave within the short lifetime of 100. The speed is 0 because
    // aiming sets the velocity afterwards.
    Volley shots = volley(level <= 2 ? kShortHoming : kLongHoming, modifier, origin, 0, ring);
    // The shots must stand on the ring before they are aimed, since each one looks for its target
    // from its own place.
    for (ProjectileModel& shot : shots)
        shot.posn += ring[shot.projectileIndex] * ringRadius;
    return aimedInTurn(std::move(shots), framesApart, enemy, state);
}

Volley homingLance(int level, float modifier, Vec2 origin, bool enemy, const QuestState& state)
{
    constexpr int framesApart = 20;
    // The integer is used as a size: three zero vectors, whose only task is to make three shots.
    // They start at the same point and leave at 0, 20 and 40 frames.
    const std::vector<Vec2> unaimed(forLevel(level, {3}));
    return aimedInTurn(volley(kHomingLance, modifier, origin, 0, unaimed), framesApart, enemy, state);
}

Volley explosion(int level, float modifier, Vec2 origin)
{
    constexpr int duration = 100;
    const float radius = forLevel(level, {100.0f, 150.0f, 300.0f});
    // Without this check the single direction below would still create a shot, with radius 0, for
    // a level that has no explosion.
    if (radius == 0)
        return {};
    return volley({ComponentType::Explosion, radius, duration}, modifier, origin, 0, {Vec2()});
}

// Targets that the circle already overlaps are skipped, so a shot that has just hit one turns to
// another. At equal distance the earlier unit wins. Without a target the result is `posn` itself.
template <class Unit, class Test>
Vec2 nearestPosn(const std::vector<Unit>& units, Vec2 posn, float radius, Test isTarget)
{
    Vec2 nearest = posn;
    float shortest = std::numeric_limits<float>::max();
    for (const Unit& unit : units) {
        const float distance = posn.distance(unit.posn);
        if (isTarget(unit) && distance >= radius + unit.radius && distance < shortest) {
            shortest = distance;
            nearest = unit.posn;
        }
    }
    return nearest;
}

} // namespace

// `ownerIndex` and `isEnemy` are not filled in here, and the enemy turn reads the owner for every
// hit. Only the homing kinds use `enemy` and `state`.
std::vector<ProjectileModel> getProjectilesForComponent(ComponentType type, int level, float modifier, Vec2 origin,
                                                        bool enemy, const QuestState& state)
{
    switch (type) {
    case ComponentType::Laser:
        return laser(level, modifier, origin);
    case ComponentType::Shockwave:
        return shockwave(level, modifier, origin);
    case ComponentType::Bullet:
        return bullet(level, modifier, origin);
    case ComponentType::Homing:
        return homing(level, modifier, origin, enemy, state);
    case ComponentType::HomingLance:
        return homingLance(level, modifier, origin, enemy, state);
    case ComponentType::Explosion:
        return explosion(level, modifier, origin);
    default:
        return {};
    }
}

// A shot with a lifetime of 50 that starts at 0 stays active for 50 calls and is switched off by
// the next. A negative start adds that many calls.
bool ageProjectile(ProjectileModel& projectile)
{
    if (projectile.duration >= projectile.maxDuration)
        projectile.active = false;
    if (projectile.active)
        ++projectile.duration;
    return projectile.active;
}

void moveProjectile(ProjectileModel& projectile, Size arena)
{
    if (projectile.delay > 0)
        --projectile.delay;
    else
        projectile.posn += projectile.velocity;
    // This check also runs while the shot is held by its delay, so a shot placed at a wall meets
    // it before it has moved.
    if (QuestModel::checkWallCollision(projectile.posn, projectile.radius, arena) != QuestModel::kNoWall)
        onWallCollision(projectile);
}

// Returns true only for a new contact. The caller has to remove the target once they are apart, or
// it can never be hit again.
bool markCollided(ProjectileModel& projectile, int target)
{
    if (std::ranges::find(projectile.collided, target) != projectile.collided.end())
        return false;
    projectile.collided.push_back(target);
    return true;
}

void onUnitCollision(ProjectileModel& projectile, const QuestState& state)
{
    ++projectile.collisions;
    switch (projectile.type) {
    case ComponentType::Shockwave:
    case ComponentType::Bullet:
    case ComponentType::Homing:
        projectile.active = false;
        break;
    case ComponentType::HomingLance:
        // A lance turns once, after its first hit, and keeps its speed; later hits leave its
        // course alone.
        if (projectile.collisions == 1 && anyEnemyAlive(state))
            projectile.velocity = getVecToNearestEnemy(projectile.posn, projectile.radius, projectile.isEnemy, state) *
                                  projectile.velocity.length();
        break;
    // Lasers and explosions go on after a hit and can reach further targets.
    default:
        break;
    }
}

Vec2 getNearestEnemyPosn(Vec2 posn, float radius, const QuestState& state)
{
    return nearestPosn(state.enemyUnits, posn, radius, isAlive<EnemyUnitModel>);
}

// Every party unit counts as a target, since the party's health is shared and no unit drops out
// alone.
Vec2 getNearestPartyPosn(Vec2 posn, float radius, const QuestState& state)
{
    return nearestPosn(state.partyUnits, posn, radius, [](const PartyUnitModel&) { return true; });
}

// `enemy` tells who is shooting: true looks for a party unit, false for a living enemy. The result
// is only a direction, which the callers multiply by a speed.
Vec2 getVecToNearestEnemy(Vec2 posn, float radius, bool enemy, const QuestState& state)
{
    const Vec2 target = enemy ? getNearestPartyPosn(posn, radius, state) : getNearestEnemyPosn(posn, radius, state);
    return directionAtRadians((target - posn).angle());
}
