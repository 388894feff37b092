/*
 * Works out what a hit does in the shot simulation. The `strike` methods serve the active unit's
 * own body, and the `shoot` methods serve projectiles, whose damage is credited to the unit that
 * fired them. Both compute an attack, take it off the target in `work_` and queue an event at
 * `frame_` with the damage to show and the health left. Hits on one target in the same frame are
 * mostly merged into one event, and a death can bring down followers and shields at once.
 */
#include "battle/model/Projectiles.h"
#include "battle/model/Rules.h"
#include "battle/model/ShotSimulation.h"
#include "frame/Util.h"

#include <string>
#include <utility>

using namespace rules;
using std::to_string;

namespace {

constexpr int kCriticalPercent = 2;
constexpr int kCriticalFactor = 2;
constexpr int kCriticalWeakSpotFactor = 3;

float attackAgainst(const PartyUnitModel& attacker, const EnemyUnitModel& enemy)
{
    return QuestModel::getAttackForPartyUnit(attacker, enemy.group, enemy.element, ObstacleCategory::None);
}

/// Takes the damage off, and returns the damage to show.
int hurtShield(ShieldModel& shield, int damage)
{
    // A shield with 30 health hit for 50 drops to -20 and shows 30, so the number shown never
    // exceeds what was there.
    const int hpBefore = std::exchange(shield.hp, reduced(shield.hp, damage));
    return isAlive(shield) ? damage : hpBefore;
}

// Call this after the damage has been taken off, because it copies the enemy's health as what is
// left.
EnemyDamaged hitOn(int enemyIndex, const EnemyUnitModel& enemy, int partyIndex, int damage)
{
    EnemyDamaged hit{};
    hit.enemyIndex = enemyIndex;
    hit.partyIndex = partyIndex;
    hit.damage = damage;
    hit.hp = enemy.hp;
    hit.hitCounter = 1;
    return hit;
}

// Hits of 40 and then 25 on a target with 100 health become one hit of 65 with 35 left and a
// counter of 2. Subtracting the negated damage adds it without overflow.
template <class Hit>
void merge(Hit& earlier, const Hit& later)
{
    earlier.damage = reduced(earlier.damage, -later.damage);
    earlier.hp = later.hp;
    ++earlier.hitCounter;
}

} // namespace

void ShotSimulation::strikeEnemy(int enemyIndex)
{
    PartyUnitModel& unit = active();
    EnemyUnitModel& enemy = work_.enemyUnits[enemyIndex];
    // The values 0 and 1 out of 0 to 99 are critical, a chance of 2%.
    const bool critical = randomBelow(100) < kCriticalPercent;
    // Truncating before doubling matters: the cap of 1e9 becomes 2e9, which still fits an int.
    const int attack = truncated(attackAgainst(unit, enemy)) * (critical ? kCriticalFactor : 1);
    const int damage = withEventBonus(attack, unit, enemy);
    Util::log("**** potential Enemy damage " + to_string(damage) + " by active unit: " + to_string(work_.activeUnit));

    // Read before the effects are processed, so a killing hit shows the health the enemy had on
    // contact.
    const int hpBefore = enemy.hp;
    QuestModel::processEffectsEnemyCollision(unit.effects, enemy);
    const int shown = hurtEnemy(enemy, damage, hpBefore);
    EnemyDamaged hit = hitOn(enemyIndex, enemy, work_.activeUnit, shown);
    hit.critical = critical;
    // A body hit gets an event of its own; later hits on this enemy in the same frame may be
    // merged into it.
    queueEvent(work_, frame_, hit);
}

void ShotSimulation::strikeWeakSpot()
{
    PartyUnitModel& unit = active();
    // Needs a boss in the wave: `bossIndex_` must not be -1, which `isWeakSpotOpen` tests.
    EnemyUnitModel& boss = work_.enemyUnits[bossIndex_];
    const int factor = takeWeakSpotFactor();
    int attack = truncated(attackAgainst(unit, boss) * static_cast<float>(factor));
    // Several such effects multiply, each step dropping the fraction: 100 with two modifiers of
    // 1.5 gives 150, then 225.
    for (const Effect& effect : unit.effects)
        if (effect.type == EffectType::WeakSpotDamageUp)
            attack = truncated(static_cast<float>(attack) * effect.modifier);
    const int damage = withEventBonus(attack, unit, boss);
    Util::log("**** potential Weak point damage " + to_string(damage) +
              " by active unit: " + to_string(work_.activeUnit) + "critical multiplier:" + to_string(factor));

    QuestModel::processEffectsEnemyCollision(unit.effects, boss);
    const int shown = hurtEnemy(boss, damage, boss.hp);
    // A boss that was already at 0 shows 0, and such a hit queues no event.
    if (shown <= 0)
        return;
    EnemyDamaged hit = hitOn(bossIndex_, boss, work_.activeUnit, shown);
    hit.weakspot = true;
    queueMerged(hit);
}

void ShotSimulation::strikeShield(int shieldIndex)
{
    PartyUnitModel& unit = active();
    ShieldModel& shield = work_.shields[shieldIndex];
    // A body hit is computed with the shield category, while `shootShield` passes `None` for a
    // projectile.
    const float attack = QuestModel::getAttackForPartyUnit(unit, Group::None, shield.element, ObstacleCategory::Shield);
    QuestModel::processEffectsObstacleCollision(unit.effects, ObstacleCategory::Shield);
    const int shown = hurtShield(shield, truncated(attack));
    queueEvent(work_, frame_, ShieldDamaged{shieldIndex, work_.activeUnit, shown, shield.hp, 1, false});
}

void ShotSimulation::stepProjectile(int index)
{
    ProjectileModel& shot = work_.projectiles[index];
    // A shot that is not in flight this frame neither moves, hits nor extends its path.
    if (!ageProjectile(shot))
        return;
    moveProjectile(shot, model_.size);
    shot.path.push_back(shot.posn);

    // However much it hits in one frame, it bursts and reacts once. Shields do not stop it.
    bool firstHit = true;
    const auto burst = [&](bool reacts) {
        // Enemies and the weak spot are tested before the shields, so a shield decides the
        // reaction only when the shot has hit neither of them.
        if (!std::exchange(firstHit, false))
            return;
        queueEvent(work_, frame_, absorbed(shot));
        if (reacts)
            onUnitCollision(shot, work_);
    };

    // Its list of targets numbers the enemies, then the weak spot, then the shields.
    const int weakSpotTarget = countOf(work_.enemyUnits);
    for (int enemyIndex = 0; enemyIndex < weakSpotTarget; ++enemyIndex) {
        const EnemyUnitModel& enemy = work_.enemyUnits[enemyIndex];
        // `markCollided` has to come last: the target may be marked only when the shot really
        // meets it.
        if (isAlive(enemy) && overlap(shot, enemy) && markCollided(shot, enemyIndex)) {
            shootEnemy(index, enemyIndex);
            burst(true);
        }
    }
    // `shootWeakSpot` returns false when no damage was shown, and then the shot does not burst on
    // the weak spot.
    if (isWeakSpotOpen() && touches(shot, work_.weakSpot) && markCollided(shot, weakSpotTarget) && shootWeakSpot(index))
        burst(true);
    for (int shieldIndex = 0; shieldIndex < countOf(work_.shields); ++shieldIndex) {
        const ShieldModel& shield = work_.shields[shieldIndex];
        // With three enemies, the enemies are targets 0 to 2, the weak spot is 3 and the first
        // shield is 4.
        if (isAlive(shield) && touches(shot, shield) && markCollided(shot, weakSpotTarget + 1 + shieldIndex)) {
            shootShield(index, shieldIndex);
            burst(false);
        }
    }
}

void ShotSimulation::shootEnemy(int projectileIndex, int enemyIndex)
{
    const ProjectileModel& shot = work_.projectiles[projectileIndex];
    const PartyUnitModel& owner = work_.partyUnits[shot.ownerIndex];
    EnemyUnitModel& enemy = work_.enemyUnits[enemyIndex];
    const int damage = withEventBonus(truncated(attackAgainst(owner, enemy) * shot.modifier), owner, enemy);
    Util::log("**** potential enemy damage " + to_string(damage) + "by projectile: " + to_string(projectileIndex));

    const int shown = hurtEnemy(enemy, damage, enemy.hp);
    // The hit belongs to the unit that fired the shot, which need not be the active one.
    EnemyDamaged hit = hitOn(enemyIndex, enemy, shot.ownerIndex, shown);
    hit.projectile = true;
    queueMerged(hit);
}

bool ShotSimulation::shootWeakSpot(int projectileIndex)
{
    const ProjectileModel& shot = work_.projectiles[projectileIndex];
    const PartyUnitModel& owner = work_.partyUnits[shot.ownerIndex];
    EnemyUnitModel& boss = work_.enemyUnits[bossIndex_];
    // The raised factor is used up here even if the hit then shows no damage.
    const int factor = takeWeakSpotFactor();
    const int attack = truncated(attackAgainst(owner, boss) * static_cast<float>(factor) * shot.modifier);
    const int damage = withEventBonus(attack, owner, boss);
    Util::log("**** potential Weak point damage " + to_string(damage) +
              "by Projectile : " + to_string(projectileIndex) + "critical multiplier-" + to_string(factor));

    const int shown = hurtEnemy(boss, damage, boss.hp);
    if (shown <= 0)
        return false;
    EnemyDamaged hit = hitOn(bossIndex_, boss, shot.ownerIndex, shown);
    hit.projectile = true;
    hit.weakspot = true;
    queueMerged(hit);
    return true;
}

void ShotSimulation::shootShield(int projectileIndex, int shieldIndex)
{
    const ProjectileModel& shot = work_.projectiles[projectileIndex];
    ShieldModel& shield = work_.shields[shieldIndex];
    const float attack = QuestModel::getAttackForPartyUnit(work_.partyUnits[shot.ownerIndex], Group::None,
                                                           shield.element, ObstacleCategory::None);
    const int damage = truncated(attack * shot.modifier);
    Util::log("**** potential Shield dmage " + to_string(damage) + "by Projectile : " + to_string(projectileIndex));

    const int shown = hurtShield(shield, damage);
    queueMerged(ShieldDamaged{shieldIndex, shot.ownerIndex, shown, shield.hp, 1, true});
}

bool ShotSimulation::isWeakSpotOpen() const
{
    // The test for -1 must stand before the boss is looked up by that index.
    return work_.weakSpot.active && bossIndex_ != -1 && isAlive(work_.enemyUnits[bossIndex_]);
}

// Reading the flag also clears it: the first weak spot hit after it was set gets 3, the following
// ones get 1.
int ShotSimulation::takeWeakSpotFactor()
{
    return std::exchange(criticalWeakSpot_, false) ? kCriticalWeakSpotFactor : 1;
}

// The fraction is dropped once before the bonus and once after it. A projectile attack of 35 with
// a modifier of 0.5 gives 17, and a bonus of 1.5 makes that 25, not 26.
int ShotSimulation::withEventBonus(int attack, const PartyUnitModel& attacker, const EnemyUnitModel& enemy) const
{
    return truncated(static_cast<float>(attack) * model_.getAttackBonusForEventUnit(attacker.unitID, enemy.unitID));
}

// Returns the damage to show: an enemy with 80 health hit for 100 shows 80. Callers pass the
// health from before the hit, since `enemy.hp` has changed by the time it would be returned.
int ShotSimulation::hurtEnemy(EnemyUnitModel& enemy, int damage, int hpBefore)
{
    enemy.hp = reduced(enemy.hp, damage);
    if (isAlive(enemy))
        return damage;
    enemyDied(enemy);
    return hpBefore;
}

void ShotSimulation::enemyDied(const EnemyUnitModel& enemy)
{
    // When the final round's boss dies, everyone falls with it, without damage events of their
    // own. The loop includes the boss, so its health becomes exactly 0 before the hit is queued.
    if (enemy.bossType == BossType::Boss && model_.isFinalRound())
        for (EnemyUnitModel& follower : work_.enemyUnits)
            follower.hp = 0;
    for (ShieldModel& shield : work_.shields)
        if (shield.ownerID != 0 && shield.ownerID == enemy.formationIndex)
            shield.hp = 0;
}

void ShotSimulation::queueMerged(const EnemyDamaged& hit)
{
    // `findEvent` compares the event type first, so `enemyDamaged` is read only from events that
    // hold it.
    const auto sameEnemy = [&](const GameEventData& data) { return data.enemyDamaged.enemyIndex == hit.enemyIndex; };
    GameEvent* earlier = findEvent(work_, frame_, GameEventType::EnemyDamaged, sameEnemy);
    if (!earlier)
        return queueEvent(work_, frame_, hit);
    merge(earlier->data.enemyDamaged, hit);
    // One hit on the weak spot marks the whole merged event. The other flags and the party index
    // stay those of the earlier hit.
    earlier->data.enemyDamaged.weakspot |= hit.weakspot;
}

void ShotSimulation::queueMerged(const ShieldDamaged& hit)
{
    const auto sameShield = [&](const GameEventData& data) {
        return data.shieldDamaged.shieldIndex == hit.shieldIndex;
    };
    if (GameEvent* earlier = findEvent(work_, frame_, GameEventType::ShieldDamaged, sameShield))
        merge(earlier->data.shieldDamaged, hit);
    else
        queueEvent(work_, frame_, hit);
}
