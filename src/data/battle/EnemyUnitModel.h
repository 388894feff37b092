#pragma once

#include "data/battle/Effect.h"
#include "data/battle/SkillComponent.h"
#include "data/quest/EnemyData.h"
#include "data/unit/UnitTypes.h"
#include "engine/core/Geometry.h"

#include <vector>

/// An enemy of the current wave, as the battle's rules see it.
struct EnemyUnitModel {
    int unitID = 0;
    eng::Vec2 posn;
    float radius = 0.0f;
    int hp = 0; ///< Alive while above 0.
    Element element = Element::None;
    int attack = 0;
    Group group = Group::None;
    bool boss = false; ///< A boss or a mini-boss.
    BossType bossType = BossType::None;
    std::vector<std::vector<SkillComponent>> powers; ///< One skill for each attack.
    std::vector<Effect> effects;
    std::vector<int> powerTurns; ///< For each attack, the turns until it fires.
    std::vector<int> maxTurns;   ///< For each attack, its period.
    std::vector<EnemyRewardData> rewards;
    std::vector<EnemyRewardData> minigameRewards;
    std::vector<int> weakspots; ///< Angles, in degrees, at which the weak spot may appear.
    int objectID = 0;
    int enemyID = 0;
    int formationIndex = 0; ///< Shields with this owner id belong to the enemy.

    bool operator==(const EnemyUnitModel&) const = default;
};
