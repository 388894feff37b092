/*
 * Puts the bodies of a wave where the caller says they stand, chooses the boss's weak spot and
 * moves party units out of enemies and shields. `setClearPosn` relies on the positions, radii and
 * arena size that the load functions have stored, so it comes after them.
 */
#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"

#include <algorithm>
#include <optional>

using namespace eng;
using namespace rules;

namespace {

constexpr float kWeakSpotRadius = 7.0f;
/// The gap that a unit keeps from enemies and shields when a wave appears around it.
constexpr float kClearance = 5.0f;
constexpr int kMaxSearchRings = 300;

template <class Body>
void place(std::vector<Body>& bodies, const std::vector<Vec2>& posns, const std::vector<float>& radii)
{
    // The shortest of the three lists sets the limit; bodies beyond it keep their position and
    // radius.
    for (size_t i = 0; i < std::min({bodies.size(), posns.size(), radii.size()}); ++i) {
        bodies[i].posn = posns[i];
        bodies[i].radius = radii[i];
    }
}

struct Obstruction {
    Vec2 centre;
    float overlap;
};

template <class Body>
std::optional<Obstruction> firstObstruction(const std::vector<Body>& bodies, Vec2 posn, float radius)
{
    for (const Body& body : bodies) {
        // The overlap includes the clearance: radii of 20 and 30 want a distance of 55, so at 40
        // the overlap is 15. Dead bodies obstruct nothing.
        const float wanted = radius + body.radius + kClearance;
        const float distance = posn.distance(body.posn);
        if (isAlive(body) && distance < wanted)
            return Obstruction{body.posn, wanted - distance};
    }
    return std::nullopt;
}

std::optional<Obstruction> findObstruction(const QuestState& state, Vec2 posn, float radius)
{
    const auto enemy = firstObstruction(state.enemyUnits, posn, radius);
    return enemy ? enemy : firstObstruction(state.shields, posn, radius);
}

bool isFreeFor(const PartyUnitModel& unit, Vec2 posn, const QuestState& state, Size arena)
{
    const auto standsInTheWay = [&](const PartyUnitModel& other) {
        // The unit is told from the others by its address, so `unit` must be the element of
        // `state.partyUnits` itself; a copy would collide with its original. Party units may stand
        // closer than `kClearance`, but not overlap.
        return &other != &unit && posn.distance(other.posn) < unit.radius + other.radius;
    };
    return QuestModel::checkWallCollision(posn, unit.radius, arena) == QuestModel::kNoWall &&
           !findObstruction(state, posn, unit.radius) && std::ranges::none_of(state.partyUnits, standsInTheWay);
}

/// Searches in widening rings, each from the side that faces away from the obstruction.
Vec2 nearestFreePlace(const PartyUnitModel& unit, const Obstruction& obstruction, const QuestState& state, Size arena)
{
    const float away = degreesBetween(obstruction.centre, unit.posn);
    Vec2 candidate;
    for (int ring = 1; ring <= kMaxSearchRings; ++ring) {
        for (int step = 0; step < 360; ++step) {
            const Vec2 direction = directionAt(away + static_cast<float>(step));
            // The rings lie one overlap plus clearance apart: an overlap of 15 puts them at 20, 40
            // and 60 points from the unit's present place.
            candidate = unit.posn + direction * (obstruction.overlap + kClearance) * static_cast<float>(ring);
            if (isFreeFor(unit, candidate, state, arena))
                return candidate;
        }
    }
    // When no ring has a free place, the last candidate tried is returned.
    return candidate;
}

} // namespace

void QuestModel::loadCollisionData(const std::vector<Vec2>& posns, const std::vector<float>& radii, Size arena)
{
    if (resuming_)
        return;
    size = arena;
    place(state.partyUnits, posns, radii);
}

void QuestModel::loadEnemyCollisionData(const std::vector<Vec2>& posns, const std::vector<float>& radii)
{
    if (resuming_)
        return;
    place(state.enemyUnits, posns, radii);
    // The weak spot lies on the boss's rim, so it has to be chosen after the boss has its position
    // and radius.
    generateWeakSpot();
}

void QuestModel::loadShieldCollisionData(const std::vector<Vec2>& posns, const std::vector<float>& radii)
{
    if (!resuming_)
        place(state.shields, posns, radii);
}

void QuestModel::loadGyropadCollisionData(const std::vector<Vec2>& posns, const std::vector<float>& radii)
{
    if (!resuming_)
        place(state.gyropads, posns, radii);
}

void QuestModel::generateWeakSpot()
{
    if (resuming_)
        return;
    // Switched off first, so that every early return below leaves the wave without a weak spot.
    state.weakSpot.active = false;
    const int index = bossIndex(state);
    if (index == -1)
        return;
    const EnemyUnitModel& boss = state.enemyUnits[index];
    if (!isAlive(boss) || boss.weakspots.empty())
        return;

    const int angle = boss.weakspots[randomBelow(countOf(boss.weakspots))];
    state.weakSpot.posn = boss.posn + directionAt(static_cast<float>(angle)) * boss.radius;
    state.weakSpot.radius = kWeakSpotRadius;
    state.weakSpot.active = true;
}

Vec2 QuestModel::setClearPosn(int partyIndex)
{
    // A reference into the state: the move counts at once, and units cleared later keep off the
    // new place.
    PartyUnitModel& unit = state.partyUnits.at(partyIndex);
    if (const auto obstruction = findObstruction(state, unit.posn, unit.radius); obstruction && !resuming_)
        unit.posn = nearestFreePlace(unit, *obstruction, state, size);
    return unit.posn;
}
