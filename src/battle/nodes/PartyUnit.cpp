/*
 * Builds a unit's ball with its decorations and plays the animations of its turn. Aiming makes the
 * ball jitter, firing stills it and starts the trail and particles, collisions hide the trail, and
 * the end of the turn removes the particles. Running actions and temporary children are found
 * again by their tags, which lets calls be repeated without stacking effects. Position resets rely
 * on the centre that the constructor works out from the ball's size.
 */
#include "battle/nodes/PartyUnit.h"

#include "battle/nodes/Flourishes.h"
#include "battle/nodes/UnitLooks.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Text.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <cstdlib>

using namespace eng;

namespace {

// These tags belong to children of the unit, except the teleport one, which is set on particles
// inside the arrival movie's holder.
enum ChildTag { kShadowTag = 2, kArmedParticlesTag = 3, kLaunchParticlesTag = 4, kTeleportParticlesTag = 1337 };
enum BallActionTag { kIdleBounceTag = 0, kJitterTag = 1, kDamageShakeTag = 5 };

constexpr int kTrailParticlesZ = -10;
constexpr int kShadowZ = -2;
constexpr int kBehindBallZ = -1;
constexpr int kEnemyHitZ = 100;

constexpr float kDamageStep = 0.0625f;

struct LaunchLook {
    const char* particles;
    std::optional<Sfx> sound;
};

LaunchLook launchLookOf(Element element)
{
    switch (element) {
    case Element::Fire:
        return {"launch_particles/launch_fire.plist", Sfx::AttackFire};
    case Element::Water:
        return {"launch_particles/launch_water.plist", Sfx::AttackWater};
    case Element::Earth:
        return {"launch_particles/launch_earth.plist", Sfx::AttackEarth};
    case Element::Light:
        return {"launch_particles/launch_light.plist", Sfx::AttackLight};
    case Element::Shadow:
        return {"launch_particles/launch_shadow.plist", Sfx::AttackShadow};
    // An element outside the five borrows the light particles and launches without a sound.
    default:
        return {"launch_particles/launch_light.plist", std::nullopt};
    }
}

} // namespace

PartyUnit* PartyUnit::create(const UserUnit& unit)
{
    return make<PartyUnit>(unit);
}

PartyUnit::PartyUnit(const UserUnit& unit) : unitId_(unit.unitId)
{
    const UnitInfo info = unitManager().getUnitInfoByUnitId(unitId_);
    element_ = info.element;
    launchType_ = info.launchType;
    superPowerName_ = unitManager().getSkillDataById(info.superPowerId).name;

    ball_ = UnitManager::getUnitBallSpriteByUnitId(unitId_);
    setAnchorPoint(Anchor::Middle);
    // The size has to be known before the shadow, trail and backlights are placed. A ball 60 wide
    // gives a centre x of 30 and so a radius of 30.
    setContentSize({widthOf(ball_), heightOf(ball_)});
    centre_ = getContentSize().centre();
    radius_ = centre_.x;
    addShadow();
    add(ball_.get(), Anchor::Middle, centre_);

    // This may stay null, in which case `showCombo` does nothing.
    comboIcon_ = Sprite::createIfPresent(unitManager().getSkillDataById(info.powerId).icon);
    if (comboIcon_) {
        comboIcon_->setVisible(false);
        addChild(comboIcon_);
    }

    addBacklights();
    idleBounce();
    addLaunchTrail();
    setVisible(false);
    countDown_ = add(outlinedLabel("", 16), Anchor::Middle, {0, 0});
}

void PartyUnit::addShadow()
{
    auto* shadow = Sprite::createWithTexture(ball_->getTexture());
    shadow->setTextureRect(ball_->getTextureRect());
    UnitLooks::flattenToShadow(shadow, ball_);
    // The shadow's top edge sits a quarter of the way up the unit. `prepareFire` and `doPower`
    // look it up by tag without a null check, so it must stay a child for the unit's whole life.
    add(shadow, Anchor::TopMiddle, at(0.5f, 0.25f), kShadowZ)->setTag(kShadowTag);
}

void PartyUnit::addLaunchTrail()
{
    launchTrail_ = Util::getNodeLWF("launch/launch.lwf");
    // Negative on both axes amounts to half a turn, which the rotation set in `fire` builds on. A
    // ball at scale 0.5 gives -1.
    launchTrail_.node->setScale(-0.5f / ball_->getScaleX(), -0.5f / ball_->getScaleY());
    launchTrail_.node->setVisible(false);
    add(launchTrail_.node.get(), Anchor::Middle, at(1, 1) - Vec2(4, 4), kBehindBallZ);
    // One trail serves every shot, so at its end it is hidden for reuse and not removed.
    launchTrail_.on("main_done", [this] {
        launchTrail_.stop();
        launchTrail_.node->setVisible(false);
    });
}

void PartyUnit::teleport()
{
    playSound(Sfx::TeleportIn);
    // The movie is added to the parent because the unit itself is still hidden. The unit must
    // therefore be on the arena and in position already: without a parent the movie does not play
    // and the unit stays hidden. `whileAlive` covers a unit that goes before the movie ends.
    const NodeLWF arrival = playMovieOnce("mission_launch_teleport/mission_launch_teleport.lwf", getParent(),
                                          getPosition(), 0, whileAlive(this, [this] { setVisible(true); }));
    Node* holder = arrival.node;
    arrival.on("start_particles", [holder] {
        addParticles("mission_launch_teleport/mission_launch_particles.plist", holder, centred, 0,
                     kTeleportParticlesTag);
    });
    arrival.on("end_particles", [holder] { holder->removeChildByTag(kTeleportParticlesTag); });
}

void PartyUnit::idleBounce()
{
    ball_->runAction(UnitLooks::idleBob(), kIdleBounceTag);
}

void PartyUnit::startTurn()
{
    // The bob is still running unless a shot has stopped it, and a second one would add its moves
    // to the first.
    if (!ball_->hasAction(kIdleBounceTag))
        idleBounce();
}

void PartyUnit::endTurn()
{
    setIdleBacklight();
    removeChildByTag(kLaunchParticlesTag);
}

void PartyUnit::selected()
{
    if (ball_->hasAction(kJitterTag))
        return;
    // Two units right and back again, each in a hundredth of a second.
    ball_->runAction(act::forever(act::sequence(act::moveBy(0.01f, {2, 0}), act::moveBy(0.01f, {-2, 0}))), kJitterTag);
}

void PartyUnit::unselected()
{
    ball_->stopActionByTag(kJitterTag);
    // Stopping between the two moves would leave the ball off centre.
    ball_->setPosition(centre_);
}

void PartyUnit::showCombo(bool show)
{
    if (!comboIcon_)
        return;
    comboIcon_->setVisible(show);
    comboIcon_->stopAllActions();
    // A new blink starts from full opacity, wherever the last one stopped. Each round takes 1.5
    // seconds, and after the first the icon peaks at 225.
    comboIcon_->setOpacity(255);
    comboIcon_->runAction(
        act::forever(act::sequence(act::delay(0.5f), act::fadeTo(0.5f, 112), act::fadeTo(0.5f, 225))));
}

void PartyUnit::setSuperPowerActive(bool armed)
{
    // The old aura goes first, so arming twice still leaves one.
    removeChildByTag(kArmedParticlesTag);
    if (!armed)
        return;
    const std::string file = format("superpower_particles/superpower_%d.plist", static_cast<int>(element_));
    // The aura has to last until it is disarmed, whatever duration its file gives.
    if (auto* aura = addParticles(file, this, centre_, kBehindBallZ, kArmedParticlesTag))
        aura->setDuration(ParticleSystem::kEndless);
}

void PartyUnit::prepareFire()
{
    getChildByTag(kShadowTag)->setOpacity(UnitLooks::kShadowOpacity);
    ball_->stopActionByTag(kIdleBounceTag);
    // This comes after the bob is stopped, since it also puts the ball back at its centre from
    // wherever the bob had left it.
    unselected();
    countDown_->setString("");
}

void PartyUnit::fire(int angle, bool /*superPower*/)
{
    prepareFire();
    // An aim of 0 gives -90, and an aim of 90 gives -180.
    launchTrail_.node->setRotation(static_cast<float>(-90 - angle));
    launchTrail_.node->setVisible(true);
    launchTrail_.play();

    const LaunchLook look = launchLookOf(element_);
    // The tag lets `endTurn` remove these particles.
    addParticles(look.particles, this, centre_, kTrailParticlesZ, kLaunchParticlesTag);
    if (look.sound)
        playSound(*look.sound);
}

void PartyUnit::doPower()
{
    getChildByTag(kShadowTag)->setOpacity(UnitLooks::kShadowOpacity);
    showFlare(this, centre_, kTrailParticlesZ);
}

void PartyUnit::wallBounce()
{
    launchTrail_.node->setVisible(false);
    // Added to the parent, the movie stays at the point of impact while the unit moves on. It lies
    // one level above the unit.
    playMovieOnce("bounce/bounce.lwf", getParent(), getPosition(), getZOrder() + 1);
    playSound(Sfx::Bounce);
}

void PartyUnit::enemyCollision()
{
    launchTrail_.stop();
    launchTrail_.node->setVisible(false);
    // Other launch types only lose their trail.
    if (launchType_ == LaunchType::Bouncer) {
        playMovieOnce("bouncer_hit/bouncer_hit.lwf", getParent(), getPosition(), kEnemyHitZ);
    } else if (launchType_ == LaunchType::Lancer) {
        const NodeLWF slash = playMovieOnce("lancer_hit/lancer_hit.lwf", getParent(), getPosition(), kEnemyHitZ);
        // A random whole angle from 0 to 359 makes successive slashes differ.
        slash.node->setRotation(static_cast<float>(lrand48() % 360));
    }
}

void PartyUnit::partyCollide()
{
    launchTrail_.node->setVisible(false);
}

void PartyUnit::damaged()
{
    // Hits that land during the shake add no second shake, smoke or flash.
    if (ball_->hasAction(kDamageShakeTag))
        return;
    UnitLooks::showSmoke(this);
    ball_->runAction(UnitLooks::lightShake(kDamageStep), kDamageShakeTag);
    // Shake and flash both have eight steps of 0.0625 seconds, so they end together after half a
    // second.
    UnitLooks::addSilhouette(ball_)->runAction(act::sequence(UnitLooks::hurtFlash(kDamageStep), act::removeSelf()));
}

void PartyUnit::attacked()
{
    UnitLooks::playHitSound(element_);
}
