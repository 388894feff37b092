/*
 * Plays out the enemies' turn on a private copy of the battle state and returns that copy, leaving
 * the model as it was. The due attacks are queued first, then launched at fixed intervals while
 * the projectiles already in the air move, hit the party and record their paths. Damage lowers one
 * health value shared by the whole party, and each hit is queued as events stamped with its frame.
 */
#include "battle/model/EnemyTurnSimulation.h"

#include "battle/model/Effects.h"
#include "battle/model/Projectiles.h"
#include "battle/model/Rules.h"
#include "data/unit/UnitManager.h"
#include "frame/Util.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace rules;

namespace {

constexpr int kFramesBetweenAttacks = 15;
constexpr double kAdvantageFactor = 1.33;

// An attack of 100 with the element advantage and a modifier of 0.5 comes to 66.5 before
// `truncated`. Invincibility brings the damage to 0, but the hit still counts as a collision.
int damageTo(const PartyUnitModel& unit, const EnemyUnitModel& attacker, const ProjectileModel& shot)
{
    if (hasEffect(unit.effects, EffectType::Invincible))
        return 0;
    const double factor = UnitManager::hasAdvantage(attacker.element, unit.element) ? kAdvantageFactor : 1.0;
    return truncated(attacker.attack * factor * shot.modifier);
}

} // namespace

QuestState EnemyTurnSimulation::run(const QuestModel& model)
{
    EnemyTurnSimulation turn(model);
    while (turn.stepFrame()) {
    }
    turn.work_.frames = turn.frame_;
    turn.work_.enemyTurnLast = true;
    return std::move(turn.work_);
}

EnemyTurnSimulation::EnemyTurnSimulation(const QuestModel& model) : model_(model), work_(model.state)
{
    gatherAttacks();
    for (PartyUnitModel& unit : work_.partyUnits) {
        unit.path.clear();
        unit.partyCollided = false;
    }
    // The result must hold this turn's events and projectiles only, not those copied from the turn
    // before.
    work_.eventQueue.clear();
    work_.projectiles.clear();
}

void EnemyTurnSimulation::gatherAttacks()
{
    for (int enemyIndex = 0; enemyIndex < countOf(work_.enemyUnits); ++enemyIndex) {
        EnemyUnitModel& enemy = work_.enemyUnits[enemyIndex];
        for (int attackIndex = 0; attackIndex < countOf(enemy.powerTurns); ++attackIndex) {
            if (enemy.powerTurns[attackIndex] >= 1)
                continue;
            // The countdown is reset for dead enemies too; they just do not attack.
            enemy.powerTurns[attackIndex] = enemy.maxTurns[attackIndex];
            if (isAlive(enemy))
                attacks_.push_back({enemyIndex, attackIndex});
        }
    }
}

bool EnemyTurnSimulation::stepFrame()
{
    // One attack starts every 15 frames, so three due attacks start at frames 0, 15 and 30, even
    // if earlier shots are still flying.
    if (frame_ % kFramesBetweenAttacks == 0 && !attacks_.empty()) {
        model_.activateSkillEnemy(work_, frame_, attacks_.front().enemyIndex, attacks_.front().attackIndex);
        attacks_.pop_front();
    }
    // Taken after the launch and before the shots move, so the turn runs one more frame after the
    // last shot has ended.
    const bool flying = anyProjectileActive(work_);
    for (ProjectileModel& shot : work_.projectiles)
        stepProjectile(shot);
    ++frame_;
    return flying || !attacks_.empty();
}

void EnemyTurnSimulation::stepProjectile(ProjectileModel& shot)
{
    // A boss's projectiles start below zero, and wait there while it winds up.
    if (!ageProjectile(shot) || shot.duration < 0)
        return;
    moveProjectile(shot, model_.size);
    collideWithParty(shot);
    shot.path.push_back(shot.posn);
}

// Leaving a unit removes it from the shot's list, so a shot that comes back can hit it again,
// while one that stays in contact does not. At most one new hit is handled in a frame; the units
// after it wait for the next.
void EnemyTurnSimulation::collideWithParty(ProjectileModel& shot)
{
    for (int index = 0; index < countOf(work_.partyUnits); ++index) {
        if (!overlap(shot, work_.partyUnits[index])) {
            std::erase(shot.collided, index);
        } else if (markCollided(shot, index)) {
            hitPartyUnit(shot, index);
            return;
        }
    }
}

void EnemyTurnSimulation::hitPartyUnit(ProjectileModel& shot, int partyIndex)
{
    // `ownerIndex` must be a valid index into `enemyUnits`.
    const int damage = damageTo(work_.partyUnits[partyIndex], work_.enemyUnits[shot.ownerIndex], shot);
    work_.hp = reduced(work_.hp, damage);
    Util::log("**** potential party damage by enemy : " + std::to_string(damage));

    // Two numbers in one frame would hide each other.
    const bool frameTaken = findEvent(work_, frame_, GameEventType::PartyDamaged, [](auto&) { return true; });
    if (frameTaken)
        ++shot.duration;
    queueEvent(work_, frameTaken ? frame_ + 1 : frame_, PartyDamaged{partyIndex, damage});
    queueEvent(work_, frame_, absorbed(shot));
    onUnitCollision(shot, work_);
}
