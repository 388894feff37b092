// A battle small enough to work out by hand. The first unit stands at (160, 50) with a speed of 10 and an attack of
// 100, the others out of its way; nothing has an element until a test gives it one.
#pragma once

#include "battle/model/Arena.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Json.h"
#include "tests/platform/PlatformTest.h"
#include "tests/support/game/battle/HeadlessBattle.h"

#include <cstdlib>
#include <ostream>

namespace eng {
inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}
} // namespace eng

MATCHER_P2(IsAt, x, y, "")
{
    return arg.distance(eng::Vec2(x, y)) < 0.01f;
}

/// A draw whose remainder lies between the two bounds.
struct Draw {
    int modulus;
    int lowest;
    int highest = lowest;
};

class ModelTest : public PlatformTest {
protected:
    using Ints = std::vector<int>;
    using Event = GameEventType;

    static constexpr int UP = 270; ///< The aim that fires straight up.
    static constexpr int kEnemyHp = 10'000;
    static constexpr int kKnownUnit = 7;

    ModelTest()
    {
        unitManager().setUnitMasterData(*eng::parseJson(R"({
            "unit": [{"id": 7, "element": 2, "unit_group": 4, "launch_type": 1, "turns": 6, "power_id": 1,
                      "super_power_id": 2, "ability_id": 0}],
            "unit_weak_spot": [{"id": 1, "unit_id": 7, "angle": 270}, {"id": 2, "unit_id": 7, "angle": 0}],
            "skill": [{"id": 1}, {"id": 2}],
            "skill_component": [{"id": 1, "type": 1, "level": 2, "mod_percent": 50},
                                {"id": 2, "type": 18, "level": 1, "mod_percent": 200}],
            "skill_map": [{"skill_id": 1, "skill_component_id": 1}, {"skill_id": 2, "skill_component_id": 2},
                          {"skill_id": 2, "skill_component_id": 1}],
            "unit_speed_configuration": [
                {"id": 1, "launch_type": 1, "friction": 0.5, "enemy": 10, "boss": 20, "party": 25, "shield": 40,
                 "wall": 50},
                {"id": 2, "launch_type": 2, "friction": 0.5}]})"));
        reset();
    }

    /// A party of 1000 health before the first of two empty waves.
    void reset()
    {
        UserUnit member;
        member.unitId = kKnownUnit;
        member.hp = 250;
        member.attack = 100;
        member.speed = 12500;
        model = QuestModel({{}, std::vector<BattleData>(2)}, std::vector(4, member));
        model.loadCollisionData({{160, 50}, {30, 30}, {290, 30}, {290, 320}}, {16, 16, 16, 16}, kArenaSize);
        for (PartyUnitModel& unit : state.partyUnits) {
            unit.element = Element::None;
            unit.power.clear();
        }
        srand48(1); // No critical hit comes early in this sequence.
    }

    /// The wave gets a record for each, for `roundStart` to build.
    void planWave(const std::vector<BossType>& enemies)
    {
        BattleData& wave = model.battleData.battles[state.round];
        wave.enemies.clear();
        for (const BossType type : enemies) {
            EnemyData& record = wave.enemies.emplace_back();
            record.unitId = kKnownUnit;
            record.hp = kEnemyHp;
            record.attack = 100;
            record.bossType = type;
            record.attacks = {{.bumpComboId = 1, .turn = 2}};
        }
    }

    PartyUnitModel& unit(int index = 0) { return state.partyUnits[index]; }

    EnemyUnitModel& addEnemy(eng::Vec2 posn = {160, 200}, BossType type = BossType::None)
    {
        EnemyUnitModel& enemy = state.enemyUnits.emplace_back();
        enemy.posn = posn;
        enemy.radius = 20;
        enemy.hp = kEnemyHp;
        enemy.attack = 100;
        enemy.bossType = type;
        enemy.boss = type != BossType::None;
        enemy.objectID = QuestModel::generateObjectID();
        enemy.formationIndex = static_cast<int>(state.enemyUnits.size());
        return enemy;
    }

    ShieldModel& addShield(eng::Vec2 posn = {160, 200}, int owner = 0)
    {
        return state.shields.emplace_back(
            ShieldModel{posn, 20, 1000, QuestModel::generateObjectID(), Element::None, owner});
    }

    void addPowerUp(PowerUpType type, int level = 0)
    {
        state.powerUps.push_back({.type = type, .posn = {160, 100}, .radius = 16, .level = level});
    }

    const QuestState& shoot(int aim = UP, bool superPower = false)
    {
        FixedAim controls({aim, superPower});
        model.loadPath(&controls);
        return next;
    }

    /// Fires a super power from a unit that all but stands still.
    const QuestState& cast(const std::vector<SkillComponent>& components)
    {
        unit().speed = 0;
        unit().superPower = components;
        return shoot(UP, true);
    }

    Ints framesOf(Event type) const
    {
        Ints frames;
        for (const auto& [frame, data] : eventsOf(next, type))
            frames.push_back(frame);
        return frames;
    }

    std::vector<EnemyDamaged> hits() const
    {
        std::vector<EnemyDamaged> found;
        for (const auto& [frame, data] : eventsOf(next, Event::EnemyDamaged))
            found.push_back(data.enemyDamaged);
        return found;
    }

    Ints damages() const
    {
        Ints found;
        for (const EnemyDamaged& hit : hits())
            found.push_back(hit.damage);
        return found;
    }

    static constexpr Draw kAny{1, 0};

    /// Winds the generator on to a place where its next draws are these.
    static void loadDice(const std::vector<Draw>& draws)
    {
        unsigned short place[3] = {1, 2, 3};
        for (int attempt = 0; attempt < 1'000'000; ++attempt, nrand48(place)) {
            seed48(place);
            const auto comes = [](Draw draw) {
                const long remainder = lrand48() % draw.modulus;
                return remainder >= draw.lowest && remainder <= draw.highest;
            };
            if (std::ranges::all_of(draws, comes)) {
                seed48(place);
                return;
            }
        }
        FAIL() << "The generator never gives these draws";
    }

    QuestModel model;
    QuestState& state = model.state;
    QuestState& next = model.nextState;
};
