/*
 * Carries the battle from one turn to the next: countdowns, power-ups, the change of the active
 * unit, and the computing of a shot or an enemy turn ahead of time. The results of the two
 * simulations go into `nextState`, apart from the current `state`. The flags `newRound` and
 * `enemyTurnLast` link the steps: `turnStart` counts the enemies down only when neither is set,
 * that is, after a player's turn within a running wave.
 */
#include "battle/model/Effects.h"
#include "battle/model/EnemyTurnSimulation.h"
#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"
#include "battle/model/ShotSimulation.h"
#include "engine/core/Clock.h"
#include "frame/Util.h"

#include <algorithm>
#include <string>

using namespace rules;

namespace {

void ageEffects(std::vector<Effect>& effects)
{
    for (Effect& effect : effects)
        --effect.turns;
}

/// An effect that has just run out stays for this turn, so a stun of one turn holds one countdown back.
void countDownEnemy(EnemyUnitModel& enemy)
{
    QuestModel::cleanEffects(enemy.effects);
    ageEffects(enemy.effects);
    if (hasEffect(enemy.effects, EffectType::Stunned))
        return;
    for (int& turns : enemy.powerTurns)
        --turns;
}

void growPowerUps(QuestState& state)
{
    for (int index = 0; index < countOf(state.powerUps); ++index) {
        PowerUpModel& powerUp = state.powerUps[index];
        // An `upgradeTurn` of 0 or less marks a power-up that never grows.
        if (powerUp.collected || powerUp.upgradeTurn <= 0 || powerUp.level == powerUp.maxLevel)
            continue;
        // With an `upgradeTurn` of 3 the third call raises the level and starts the count again
        // from 0.
        if (++powerUp.turn == powerUp.upgradeTurn) {
            ++powerUp.level;
            powerUp.turn = 0;
            queueEvent(state, QuestState::kTurnStartFrame, PowerUpLevelUp{index, powerUp.level});
        }
    }
}

} // namespace

void QuestModel::updateGyropadTurn()
{
    for (GyropadModel& pad : state.gyropads) {
        if (pad.limit <= 0)
            continue;
        pad.isActive = true;
        pad.angle += pad.rotationSpeed;
        // 350 plus a step of 20 becomes 10. One subtraction is enough for steps of up to 360.
        if (pad.angle > 359)
            pad.angle -= 360;
    }
}

void QuestModel::turnStart()
{
    state.eventQueue.erase(QuestState::kTurnStartFrame);
    // The saved turn has already begun, so counting down, spawning or raising `turns` again would
    // apply its start twice.
    if (resuming_) {
        resuming_ = false;
        state.newRound = false;
        return;
    }

    if (!state.newRound && !state.enemyTurnLast)
        std::ranges::for_each(state.enemyUnits, countDownEnemy);
    // Growth comes before the spawn, so a new power-up does not age on the turn it appears.
    growPowerUps(state);
    if (!state.newRound) {
        if (const PowerUpModel powerUp = spawnPowerUp(false); powerUp.type != PowerUpType::None) {
            state.powerUps.push_back(powerUp);
            queueEvent(state, QuestState::kTurnStartFrame, spawned(powerUp));
        }
    }
    generateWeakSpot();
    state.newRound = false;
    ++state.turns;
}

void QuestModel::playerTurn()
{
    // Stays negative, and so uncounted, until `buildWave` meets a boss.
    if (state.parTurns >= 0)
        ++state.parTurns;
    // The turn passes on in party order, and from the last unit back to index 0.
    state.activeUnit = (state.activeUnit + 1) % kPartySize;
    for (PartyUnitModel& unit : state.partyUnits)
        unit.superPowerTurns = std::max(unit.superPowerTurns, 1) - 1;
    state.enemyTurnLast = false;
}

void QuestModel::loadPath(QuestControls* scene)
{
    const int aim = scene->getAim();
    const std::string lock = "angle" + std::to_string(aim);
    // The lock is held while the shot is computed and must be released under the same name.
    scene->incTurnLock(lock);
    Util::log("**** Damage pre calulation starts *****");
    const double started = eng::Clock::monotonic();

    nextState = ShotSimulation::run(*this, aim, scene->getSuperPowerActive());

    const int microseconds = truncated((eng::Clock::monotonic() - started) * 1e6);
    Util::log("**** Damage pre calulation ends ***** " + std::to_string(microseconds) + " us");
    scene->decTurnLock(lock);
}

void QuestModel::playerTurnEnd()
{
    for (PartyUnitModel& unit : state.partyUnits) {
        // Ageing comes before cleaning here, the reverse of `countDownEnemy`, so an effect on its
        // last turn goes at the end of this turn. `showAim` is read from what remains.
        ageEffects(unit.effects);
        cleanEffects(unit.effects);
        unit.showAim = hasEffect(unit.effects, EffectType::AimGuide);
    }
}

void QuestModel::enemyTurn()
{
    nextState = EnemyTurnSimulation::run(*this);
    state.newRound = false;
    state.enemyTurnLast = true;
}
