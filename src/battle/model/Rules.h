// The small words in which the battle's rules are written: rounding, chance, angles, overlaps and queued events.
#pragma once

#include "battle/model/QuestModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace rules {

inline constexpr float kRadiansPerDegree = 0.0174532924f;
inline constexpr float kDegreesPerRadian = 57.2957802f;

/// Drops the fraction. Stacked effects can multiply an attack beyond an int, so the result is capped, low enough to
/// be doubled.
inline int truncated(double value)
{
    constexpr double limit = 1e9;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -limit, limit));
}

inline int reduced(int hp, int damage)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(hp) - damage, INT_MIN, INT_MAX));
}

inline int randomBelow(int limit)
{
    return static_cast<int>(lrand48() % limit);
}

/// The unit vector at an angle, by way of double precision.
inline eng::Vec2 directionAtRadians(double radians)
{
    return {std::cos(radians), std::sin(radians)};
}

inline eng::Vec2 directionAt(float degrees)
{
    return directionAtRadians(degrees * kRadiansPerDegree);
}

/// The way a unit flies when it is pulled back toward the aim.
inline eng::Vec2 launchDirection(int aim)
{
    const float radians = static_cast<float>(aim - 180) * kRadiansPerDegree;
    return {std::cos(radians), std::sin(radians)};
}

inline float degreesBetween(eng::Vec2 from, eng::Vec2 to)
{
    return (to - from).angle() * kDegreesPerRadian;
}

template <class A, class B>
bool touches(const A& a, const B& b)
{
    return QuestModel::areIntesectingCircles(a.posn, a.radius, b.posn, b.radius);
}

/// Here circles that only just touch do not count.
template <class A, class B>
bool overlap(const A& a, const B& b)
{
    return std::sqrt((a.posn - b.posn).lengthSquared()) < a.radius + b.radius;
}

template <class Item>
int countOf(const std::vector<Item>& items)
{
    return static_cast<int>(items.size());
}

template <class Target>
bool isAlive(const Target& enemyOrShield)
{
    return enemyOrShield.hp > 0;
}

inline bool anyEnemyAlive(const QuestState& state)
{
    return std::ranges::any_of(state.enemyUnits, isAlive<EnemyUnitModel>);
}

inline bool anyProjectileActive(const QuestState& state)
{
    return std::ranges::any_of(state.projectiles, &ProjectileModel::active);
}

/// The index of the wave's first boss or mini-boss, dead or alive; -1 without one.
inline int bossIndex(const QuestState& state)
{
    const auto boss = std::ranges::find_if(state.enemyUnits, &EnemyUnitModel::boss);
    return boss == state.enemyUnits.end() ? -1 : static_cast<int>(boss - state.enemyUnits.begin());
}

template <class View>
void queueEvent(QuestState& state, int frame, const View& view)
{
    state.eventQueue[frame].emplace_back(view);
}

/// The first event of a kind at a frame that the test accepts; null without one.
template <class Test>
GameEvent* findEvent(QuestState& state, int frame, GameEventType type, Test accepts)
{
    const auto queued = state.eventQueue.find(frame);
    if (queued == state.eventQueue.end())
        return nullptr;
    for (GameEvent& event : queued->second)
        if (event.eventType == type && accepts(event.data))
            return &event;
    return nullptr;
}

inline ProjectileAbsorbed absorbed(const ProjectileModel& shot)
{
    return {shot.componentTag, shot.projectileIndex, shot.element, shot.posn.x, shot.posn.y};
}

inline PowerUpSpawned spawned(const PowerUpModel& powerUp)
{
    return {powerUp.type, powerUp.level, powerUp.posn.x, powerUp.posn.y};
}

} // namespace rules
