// How an enemy takes hits and dies.
#include "battle/Quest.h"
#include "battle/nodes/EnemyUnit.h"
#include "battle/nodes/Flourishes.h"
#include "battle/nodes/UnitLooks.h"
#include "frame/SoundManager.h"

#include <cstdlib>

using namespace eng;
using UnitLooks::kFrame;

namespace {

// Marks the shake on the avatar, so that partyUnitCollision can tell whether the last one is still
// running.
constexpr int kHitShakeTag = 3;
constexpr int kAnnouncementZ = 999999;

constexpr float kDrainDelay = 0.5f;
constexpr float kFullDrainSeconds = 1.5f;

/// A run of neighbouring sounds.
struct Cries {
    // Both ends belong to the run. getDeathSound counts from first to last, so the sounds of a run
    // must stay consecutive in Sfx.
    Sfx first;
    Sfx last;
};

Cries deathCries(Group group, Gender gender)
{
    switch (group) {
    case Group::Avian:
        return {Sfx::DeathAvian1, Sfx::DeathAvian4};
    case Group::Beast:
        return {Sfx::DeathAnimal1, Sfx::DeathAnimal3};
    case Group::Celestrial:
        return {Sfx::DeathCelestial1, Sfx::DeathCelestial3};
    case Group::Machine:
        return {Sfx::DeathRobot1, Sfx::DeathRobot3};
    case Group::Mariner:
        return {Sfx::DeathMariner1, Sfx::DeathMariner3};
    default:
        break;
    }
    // Cyborgs are told apart by gender, as are the groups without a run of their own above.
    const bool cyborg = group == Group::Cyborg;
    if (gender == Gender::Male)
        return cyborg ? Cries{Sfx::DeathCyborgMale1, Sfx::DeathCyborgMale4} : Cries{Sfx::DeathMale1, Sfx::DeathMale5};
    if (gender == Gender::Female) {
        return cyborg ? Cries{Sfx::DeathCyborgFemale1, Sfx::DeathCyborgFemale4}
                      : Cries{Sfx::DeathFemale1, Sfx::DeathFemale4};
    }
    return {Sfx::DeathOther1, Sfx::DeathOther1};
}

} // namespace

void EnemyUnit::partyUnitCollision(int damage, int hp, bool final, bool critical, bool weakspot)
{
    // Off the arena nothing would run that could release a lock.
    if (!getParent())
        return;
    UnitLooks::showDamageNumber(this, damage);
    // A boss has no bar until the scene gives it one; until then a hit shows its number but drains
    // nothing.
    if (healthBar_)
        loseHealth(damage, hp, final);
    if (weakspot)
        announceHit("direct_hit/direct_hit.lwf");
    // Hits that arrive during a shake stop here, so smoke, flash and the critical announcement do
    // not pile up. The damage, the health and the weak spot's announcement have been dealt with by
    // then.
    if (avatar_->hasAction(kHitShakeTag))
        return;

    UnitLooks::showSmoke(this);
    UnitLooks::addSilhouette(avatar_)->runAction(act::sequence(UnitLooks::hurtFlash(kFrame), act::removeSelf()));
    if (critical)
        announceHit("critical_hit/critical_hit.lwf");
    avatar_->runAction(critical || weakspot ? UnitLooks::strongShake(kFrame) : UnitLooks::lightShake(kFrame),
                       kHitShakeTag);
}

void EnemyUnit::announceHit(const std::string& movieFile)
{
    Node* words = playMovieOnce(movieFile, getParent(), getPosition(), kAnnouncementZ).node;
    const float half = widthOf(words) / 2;
    // Keeps the words within the arena: 100 wide in an arena of 320, their centre stays between 50
    // and 270. Should they be wider than the arena, the outer max wins and they start at the left
    // edge.
    words->setPositionX(std::max(half, std::min(getPositionX(), getParent()->getContentSize().width - half)));
}

void EnemyUnit::loseHealth(int damage, int hp, bool final)
{
    // die() has released this lock for good, so a late hit must not take it again.
    if (!dying_)
        hpLock_.take(scene_);
    healthBar_->setValue(static_cast<float>(hp));
    if (!final)
        return;

    const float maximum = healthBar_->getMaxValue();
    // The time is in proportion to the damage: 50 out of 200 takes 0.375 seconds. A maximum of
    // zero gives no time at all instead of a division by zero.
    const float seconds = maximum > 0 ? static_cast<float>(damage) / maximum * kFullDrainSeconds : 0;
    const auto drain = [this, hp, seconds] { healthBar_->setValue(static_cast<float>(hp), seconds, true); };
    // The second delay is as long as the drain, so endDrain comes when the bar has settled.
    runAction(act::sequence(act::delay(kDrainDelay), act::call(drain), act::delay(seconds),
                            act::call([this, hp] { endDrain(hp); })));
}

void EnemyUnit::endDrain(int hp)
{
    hpLock_.release();
    // A survivor is done once the health lock is released; the rest is for an enemy with nothing
    // left.
    if (hp > 0 || !scene_)
        return;
    deathLock_.take(scene_);
    scene_->enemyDied(this);
    // Before the final round such a boss flees instead of dying. Either way leaveArena lets go of
    // the death lock.
    if (bossType_ == BossType::Boss && !scene_->isFinalRound())
        teleport(false, 0);
    else
        die();
}

void EnemyUnit::die()
{
    if (dying_)
        return;
    dying_ = true;
    // Cancels a drain still waiting on this node. Its endDrain will then not come to release the
    // health lock, so that is done here.
    stopAllActions();
    hpLock_.release();
    if (!getParent())
        return;

    UnitLooks::addSilhouette(avatar_)->runAction(UnitLooks::hurtFlash(kFrame));
    avatar_->runAction(boss_ ? UnitLooks::strongShake(kFrame)
                             : act::sequence(UnitLooks::lightShake(kFrame), act::scaleTo(5 * kFrame, 2.1f * scale_)));
    // Put on the avatar, after the actions of this node have been stopped. The effects go first
    // because they need the parent and the position that leaveArena gives up.
    avatar_->after(0.3f, [this] {
        showDeathEffects();
        leaveArena();
    });
}

void EnemyUnit::showDeathEffects()
{
    playSound(getDeathSound());
    UnitLooks::showDeathBurst(this, 0.666f);
    if (boss_)
        playMovieOnce("boss_death/boss_death.lwf", getParent(), getPosition(), getZOrder() - 1);
}

void EnemyUnit::leaveArena()
{
    deathLock_.release();
    hpLock_.release();
    // Comes last, since it may drop the last reference to this node.
    removeFromParent();
}

Sfx EnemyUnit::getDeathSound() const
{
    const Cries cries = deathCries(group_, gender_);
    const int first = static_cast<int>(cries.first);
    // The last sound is included: a run of four gives a remainder from 0 to 3. lrand48 is not
    // negative, so the result cannot fall before the first.
    const int count = static_cast<int>(cries.last) - first + 1;
    return static_cast<Sfx>(first + lrand48() % count);
}
