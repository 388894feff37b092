/*
 * Builds a small, repeatable battle and carries a given state through another turn. Setup loads
 * the unit data, then the wave, the positions and finally a shot, each step relying on the ones
 * before. The finished battle is built once and shared as a constant, so callers play on with
 * their own copies.
 */
#include "tests/fuzz/SampleBattle.h"

#include "battle/model/AimGuides.h"
#include "battle/model/Arena.h"
#include "battle/model/StateChecks.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"

#include <cstdlib>

namespace {

// Stands in for the player's controls with a fixed aim and the super power on. Turn locks do
// nothing, as no animation has to be waited for.
struct AimAtTheBoss : QuestControls {
    int getAim() const override { return 265; }
    bool getSuperPowerActive() const override { return true; }
    void incTurnLock(const std::string&) override {}
    void decTurnLock(const std::string&) override {}
};

void shoot(QuestModel& model)
{
    AimAtTheBoss controls;
    model.playerTurn();
    model.loadPath(&controls);
}

QuestModel makeBattle()
{
    // Fixed before anything is drawn at random, so that each run builds the same battle.
    eng::Clock::fixRandomSeed(1);
    unitManager().setUnitMasterData(*eng::parseJson(R"({
        "unit": [{"id": 7, "element": 2, "launch_type": 1, "turns": 1, "power_id": 1, "super_power_id": 2}],
        "unit_weak_spot": [{"id": 1, "unit_id": 7, "angle": 270}],
        "skill": [{"id": 1}, {"id": 2}],
        "skill_component": [{"id": 1, "type": 1, "level": 1, "mod_percent": 50},
                            {"id": 2, "type": 18, "level": 1, "mod_percent": 200}],
        "skill_map": [{"skill_id": 1, "skill_component_id": 1}, {"skill_id": 2, "skill_component_id": 2}],
        "unit_speed_configuration": [{"id": 1, "launch_type": 1, "friction": 1, "enemy": 10, "wall": 20}]})"));

    BattleData wave;
    EnemyData& boss = wave.enemies.emplace_back();
    boss.unitId = 7;
    boss.hp = 5000;
    boss.attack = 10;
    boss.bossType = BossType::Boss;
    boss.attacks = {{.bumpComboId = 1, .turn = 1}};
    // One default shield and one gyropad, matched by the single position and radius that each gets
    // below.
    wave.shields.emplace_back();
    wave.gyropads.emplace_back();
    UserUnit member;
    member.unitId = 7;
    member.hp = member.attack = 100;
    member.speed = 20000;

    QuestModel model({{}, {wave}}, std::vector(QuestModel::kPartySize, member));
    model.loadCollisionData({{160, 50}, {30, 30}, {290, 30}, {200, 90}}, {16, 16, 16, 16}, kArenaSize);
    model.roundStart(false);
    model.loadEnemyCollisionData({{160, 150}}, {30});
    model.loadShieldCollisionData({{60, 200}}, {20});
    model.loadGyropadCollisionData({{260, 200}}, {20});
    model.generateWeakSpot();
    model.turnStart();
    // Added before the shot is computed, so that the shot can meet it.
    model.state.powerUps.push_back(model.spawnPowerUp(true));
    shoot(model);
    return model;
}

} // namespace

const QuestModel& sampleBattle()
{
    // Built on the first call, which therefore needs the platform to have been started.
    static const QuestModel model = makeBattle();
    return model;
}

void playOn(QuestModel& model)
{
    // Seeded again for each input, so that the same bytes always play out the same way.
    srand48(1);
    // The result is not used: the loop runs the range check over every queued event.
    for (const auto& [frame, events] : model.state.eventQueue)
        for (const GameEvent& event : events)
            isEventInRange(event, model.state);
    model.playerTurnEnd();
    if (model.isEnemyAttackDue()) {
        model.enemyTurn();
        model.loadNext();
    }
    model.updateGyropadTurn();
    model.turnStart();
    computeAimGuides(model.state, model.size);
    shoot(model);
}
