/*
 * Predicts the active unit's shot by stepping it through the arena one frame's velocity at a time,
 * for each whole degree of aim. The obstacles are gathered once and shared by all the traces,
 * which only read them. Each trace records its start and then a point for each bounce, until it
 * has two bounces or runs out of steps.
 */
#include "battle/model/AimGuides.h"

#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"

using namespace eng;
using namespace rules;

namespace {

constexpr int kBounces = 2;
/// Far more than any moving unit needs to meet two walls.
constexpr int kMaxSteps = 2000;

struct Obstacle {
    Vec2 posn;
    float radius = 0;
    bool isGyropad = false;
    Vec2 launchDirection = {};
};

/// What turns the unit, in the order in which it counts when several are touched at once.
std::vector<Obstacle> obstaclesFor(const PartyUnitModel& unit, const QuestState& state)
{
    std::vector<Obstacle> obstacles;
    for (const GyropadModel& pad : state.gyropads)
        if (pad.limit > 0 && pad.isActive)
            obstacles.push_back({pad.posn, pad.radius, true, directionAt(static_cast<float>(pad.angle))});
    // Enemies and shields bend the guide of a Bouncer only; the other launch types are traced
    // straight through them.
    if (unit.launchType != LaunchType::Bouncer)
        return obstacles;
    for (const EnemyUnitModel& enemy : state.enemyUnits)
        if (isAlive(enemy))
            obstacles.push_back({enemy.posn, enemy.radius});
    for (const ShieldModel& shield : state.shields)
        if (isAlive(shield))
            obstacles.push_back({shield.posn, shield.radius});
    return obstacles;
}

// Returns the first match in list order, not the nearest one. `except` is compared by address, so
// the vector must not change during a trace.
const Obstacle* firstTouched(const std::vector<Obstacle>& obstacles, Vec2 posn, float radius, const Obstacle* except)
{
    for (const Obstacle& obstacle : obstacles)
        if (&obstacle != except && QuestModel::areIntesectingCircles(posn, radius, obstacle.posn, obstacle.radius))
            return &obstacle;
    return nullptr;
}

AimGuide trace(const PartyUnitModel& unit, int aim, const std::vector<Obstacle>& obstacles, Size arena)
{
    AimGuide guide;
    guide.reserve(kBounces + 1);
    guide.push_back(unit.posn);
    Vec2 posn = unit.posn;
    Vec2 velocity = launchDirection(aim) * static_cast<float>(unit.speed);
    const Obstacle* lastTouched = nullptr;

    // The guide begins with one point, so the loop ends at three: the start and two bounces.
    for (int step = 0; step < kMaxSteps && countOf(guide) <= kBounces; ++step) {
        const Vec2 ahead = posn + velocity;
        if (const Vec2 walls = QuestModel::checkWallCollision(ahead, unit.radius, arena);
            walls != QuestModel::kNoWall) {
            // `posn` stays at the last place before the contact, and the next step leaves from
            // there with the turned velocity. Walls are tested first, so they win over an obstacle
            // touched in the same step.
            guide.push_back(ahead);
            velocity = {velocity.x * walls.x, velocity.y * walls.y};
        } else if (const Obstacle* obstacle = firstTouched(obstacles, ahead, unit.radius, lastTouched)) {
            // Remembering the obstacle stops the unit from bouncing again while it is still
            // leaving the circle. A wall does not clear this, so the same obstacle counts again
            // only after another one was touched.
            lastTouched = obstacle;
            if (obstacle->isGyropad) {
                // A pad catches the unit at its centre and sends it off in its own direction,
                // whatever way the unit came in.
                posn = obstacle->posn;
                guide.push_back(posn);
                velocity = obstacle->launchDirection;
            } else {
                guide.push_back(ahead);
                velocity = QuestModel::reflectionForRectangle(degreesBetween(ahead, obstacle->posn), velocity);
            }
        } else {
            posn = ahead;
        }
    }
    return guide;
}

} // namespace

std::vector<AimGuide> computeAimGuides(const QuestState& state, Size arena)
{
    const PartyUnitModel& unit = state.partyUnits.at(state.activeUnit);
    const std::vector<Obstacle> obstacles = obstaclesFor(unit, state);
    // 361 entries make both 0 and 360 valid indexes.
    std::vector<AimGuide> guides(361);
    for (int aim = 0; aim < countOf(guides); ++aim)
        guides[aim] = trace(unit, aim, obstacles, arena);
    return guides;
}
