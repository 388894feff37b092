// The projectiles that skill components fire: their patterns, their choice of target and their reaction to a hit.
#pragma once

#include "data/battle/QuestState.h"

#include <vector>

/// Empty for a component that fires nothing, and for a level without a pattern.
std::vector<ProjectileModel> getProjectilesForComponent(ComponentType type, int level, float modifier, eng::Vec2 origin,
                                                        bool enemy, const QuestState& state);

/// Counts one more frame of its life; false when it is spent.
bool ageProjectile(ProjectileModel& projectile);
/// Advances a projectile by one frame, or lets it wait out its delay.
void moveProjectile(ProjectileModel& projectile, eng::Size arena);
/// Notes a target as hit; false when it was already.
bool markCollided(ProjectileModel& projectile, int target);
void onUnitCollision(ProjectileModel& projectile, const QuestState& state);
/// Projectiles pass through walls.
inline void onWallCollision(ProjectileModel& /*projectile*/) {}

/// The centre of the nearest living enemy that the circle does not touch already; the circle's own without one.
eng::Vec2 getNearestEnemyPosn(eng::Vec2 posn, float radius, const QuestState& state);
eng::Vec2 getNearestPartyPosn(eng::Vec2 posn, float radius, const QuestState& state);
/// The unit vector toward the nearest opponent, which for an enemy's projectile is a party unit.
eng::Vec2 getVecToNearestEnemy(eng::Vec2 posn, float radius, bool enemy, const QuestState& state);
