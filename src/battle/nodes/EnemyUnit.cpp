/*
 * Builds an enemy out of its record and animates its countdowns, a boss's stamp and its teleports.
 * The avatar is made first, because the size, the collision circle, the shadow and the health bar
 * are taken from it or attached to it. An ordinary enemy carries its own bar, while a boss waits
 * to be handed one. The stamp and the teleport both run on movie events: the movie's closing
 * event, not a timer, ends the attack or takes the enemy off the arena. Attacking also needs the
 * scene from setScene, since the turn lock is held there.
 */
#include "battle/nodes/EnemyUnit.h"

#include "battle/Quest.h"
#include "battle/nodes/Flourishes.h"
#include "battle/nodes/UnitLooks.h"
#include "data/unit/UnitManager.h"
#include "engine/scene/NineSlice.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/GameLabel.h"
#include "units/widgets/UnitUtil.h"

#include <cstdlib>

using namespace eng;
using UnitLooks::kFrame;

namespace {

constexpr const char* kDeathLock = "EnemyUnit Death";
constexpr const char* kHpLock = "EnemyUnit HP";
// Passed by name to the scene, so taking and releasing must use the same string. The other two
// names go to the HeldLock members.
constexpr const char* kAttackLock = "EnemyUnit Attack";

constexpr int kIdleBounceTag = 0;

constexpr int kShadowZ = -2;
constexpr int kFrameParticlesZ = -1;
constexpr int kElementZ = 100;
constexpr int kTeleportZ = 10000;

constexpr float kHealthBarWidth = 35;
constexpr float kAttackSeconds = 1;
constexpr Color4 kCalmCountdownColor{37, 226, 230, 255};

// Zero makes the number swell and shrink away, one makes it pulse in red, and anything else shows
// it at rest.
void showCountdown(GameLabel* label, int turns)
{
    label->setString(std::to_string(turns));
    if (turns == 0) {
        label->runAction(act::sequence(act::scaleTo(0.25f, 1.5f), act::scaleTo(0.5f, 0)));
        return;
    }
    // After a zero the label is left at scale 0, so without this the next countdown would stay
    // invisible.
    label->setScale(1);
    if (turns == 1) {
        label->runAction(UnitLooks::warningPulse(Colors::Red));
        return;
    }
    // Ends the pulse that an earlier 1 may have started; the white then clears any tint it left
    // behind.
    label->stopAllActions();
    label->setColor(Colors::White);
    label->setTextColor(turns == 2 ? Color4(Colors::Yellow) : kCalmCountdownColor);
}

// The moves add up to nothing (80 + 20 + 5 - 105), so the avatar lands where it started. Change
// one and the last has to change with it.
Action leapAndLand()
{
    return act::sequence(UnitLooks::lightShake(kFrame), act::easeOut(act::moveBy(10 * kFrame, {0, 80}), 20),
                         act::easeIn(act::moveBy(3 * kFrame, {0, 20}), 20), act::moveBy(3 * kFrame, {0, 5}),
                         act::easeOut(act::moveBy(5 * kFrame, {0, -105}), 20));
}

// Runs beside leapAndLand. The factors are multiplied by the avatar's own scale, which is its size
// at rest: at scale 0.5 a width factor of 1.25 means 0.625. The last step returns to that scale.
Action squashAndStretch(float scale)
{
    const auto to = [scale](int frames, float x, float y) {
        return act::scaleTo(static_cast<float>(frames) * kFrame, x * scale, y * scale);
    };
    return act::sequence(act::delay(8 * kFrame), to(2, 1.25f, 0.65f), to(2, 0.64f, 1.26f), to(5, 1.06f, 0.94f),
                         to(3, 1, 1), act::delay(3 * kFrame), to(3, 0.64f, 1.26f), to(2, 1.34f, 0.52f), to(3, 1, 1));
}

} // namespace

EnemyUnit* EnemyUnit::create(const EnemyData& data)
{
    return make<EnemyUnit>(data);
}

EnemyUnit::EnemyUnit(const EnemyData& data)
    : bossType_(data.bossType), boss_(data.bossType != BossType::None), scale_(data.imgScale), hpLock_(kHpLock),
      deathLock_(kDeathLock)
{
    avatar_ = UnitManager::getUnitAvatarSpriteByUnitId(data.unitId);
    avatar_->setScale(scale_);
    setAnchorPoint(Anchor::Middle);
    // The scale is on the avatar and not on this node, so the node's size has to include it.
    setContentSize(avatar_->getContentSize() * scale_);
    add(avatar_.get(), Anchor::Middle, centred);

    // Enemies bob out of step with each other, and one in five stands still.
    if (const long pace = (lrand48() + 1) % 5; pace != 0)
        avatar_->after(2.0f / static_cast<float>(pace), [this] { idleBounce(); });

    const UnitInfo info = unitManager().getUnitInfoByUnitId(data.unitId);
    setCollisionData({info.centerX, info.centerY}, info.collisionRadius);
    group_ = info.group;
    gender_ = info.gender;
    addShadow(data.unitId);

    if (boss_) {
        frameParticles_ =
            add(UnitManager::getFrameParticleByElement(info.element), Anchor::Middle, centred, kFrameParticlesZ);
        // There may be no particles for an element, so the pointer is tested here and in
        // showDetails.
        if (frameParticles_)
            frameParticles_->setScale(0.5f);
    } else {
        addHealthBar(data.hp, info.element);
    }
    // Labels are added in the order of the attacks, the same order in which updateTurnLabels
    // expects the turns.
    for (const EnemyAttackData& attack : data.attacks)
        addTurnLabel(attack);
}

void EnemyUnit::addShadow(int unitId)
{
    shadow_ = UnitManager::getUnitAvatarSpriteByUnitId(unitId);
    UnitLooks::flattenToShadow(shadow_, avatar_);
    // Hung on this node and not on the avatar, so it stays on the ground while a boss leaps.
    add(shadow_.get(), Anchor::TopMiddle, at(0.5f, 0.4f), kShadowZ);
}

void EnemyUnit::addHealthBar(int hp, Element element)
{
    healthBar_ = Bar::create(Bar::Color::Yellow, kHealthBarWidth, static_cast<float>(hp), Bar::Color::Red);
    // The bar is a child of the scaled avatar; the inverse cancels that scale, so bars are equally
    // wide on large and small enemies.
    healthBar_->setScale(1 / scale_);
    avatar_->add(healthBar_.get(), Anchor::Middle, at(0.5f, 0));

    if (auto* emblem = UnitUtil::getElementSpriteById(element)) {
        emblem->setScale(0.5f);
        const Vec2 place{emblem->getContentSize().width * 0.1f, healthBar_->getContentSize().height / 3};
        healthBar_->add(emblem, Anchor::BottomRight, place, kElementZ);
    }

    // The bar fades with its owner in a teleport.
    std::vector<Node*> parts{avatar_};
    // Collected after the emblem has been attached, so that it is among the parts that fade.
    Util::getDescendantNode(avatar_, parts);
    for (Node* part : parts)
        part->setCascadeOpacity(true);
}

// Label and backing are added in step, so one index finds both. The backing stays hidden until
// updateTurnLabels has a number to put on it.
void EnemyUnit::addTurnLabel(const EnemyAttackData& attack)
{
    const Place place = at(attack.posX, attack.posY);
    auto* backing = add(NineSlice::create("enemy_attack_backing.png"), {0.5f, 0.57f}, place);
    backing->setVisible(false);
    turnBackings_.emplace_back(backing);
    turnLabels_.emplace_back(add(GameLabel::create("", 14, FontType::Bold, true), Anchor::Middle, place));
}

void EnemyUnit::setScene(Quest* scene)
{
    scene_ = scene;
}

void EnemyUnit::setCollisionData(Vec2 centre, int radius)
{
    // The circle is measured at two pixels to a unit of length and from the top, hence the doubled
    // height, the subtraction and the halving. For a picture 50 high at scale 1, a centre 30
    // pixels down becomes (100 - 30) * 0.5 = 35 from the bottom.
    const float pixelHeight = 2 * avatar_->getContentSize().height;
    collisionCentre_ = {centre.x * scale_ * 0.5f, (pixelHeight - centre.y) * scale_ * 0.5f};
    collisionRadius_ = scale_ * static_cast<float>(radius) * UnitLooks::kCollisionFactor;
}

// The constructor starts this after 2, 1, 0.67 or 0.5 seconds, depending on the pace drawn.
void EnemyUnit::idleBounce()
{
    avatar_->runAction(UnitLooks::idleBob(), kIdleBounceTag);
}

void EnemyUnit::updateTurns(std::vector<int> turns)
{
    updateTurnLabels(std::move(turns));
}

void EnemyUnit::updateTurnLabels(std::vector<int> turns)
{
    // Goes by the shorter list, so surplus turns are ignored and surplus labels keep what they
    // show.
    for (std::size_t i = 0; i < std::min(turns.size(), turnLabels_.size()); ++i) {
        Node* backing = turnBackings_[i];
        backing->setVisible(true);
        // Two digits need the wider backing.
        backing->setContentSize({turns[i] < 10 ? 16.5f : 25, backing->getContentSize().height});
        showCountdown(turnLabels_[i], turns[i]);
    }
}

float EnemyUnit::attack()
{
    // Zero tells the caller not to wait. It covers ordinary enemies, a boss already stamping, and
    // one without a scene or off the arena, where the animation could not run.
    if (!boss_ || attacking_ || !scene_ || !getParent())
        return 0;
    // Held from here through the leap and the movie; playAttackMovie arranges the release.
    scene_->incTurnLock(kAttackLock);
    attacking_ = true;
    avatar_->runAction(act::sequence(leapAndLand(), act::call([this] { playAttackMovie(); })));
    avatar_->runAction(squashAndStretch(scale_));
    return kAttackSeconds;
}

void EnemyUnit::playAttackMovie()
{
    const NodeLWF stamp = Util::getNodeLWF("boss_attack/boss_attack.lwf");
    // The avatar sits in the middle of this node, so its midY is half the node's height: with y
    // 200 and a height of 80, the stamp lands at 160.
    const Vec2 feet = getPosition() - Vec2(0, avatar_->getBoundingBox().midY());
    getParent()->add(stamp.node.get(), Anchor::Middle, feet, getZOrder() + 1);

    // The movie is the arena's child, so the lock is released whatever becomes of this node.
    const auto release = whileAlive(scene_, [scene = scene_.get()] { scene->decTurnLock(kAttackLock); });
    // Guarded apart from the release, because this node and the scene can go at different times.
    const auto endAttack = whileAlive(this, [this] { attacking_ = false; });
    onMovieEvent(stamp, "main_done", [holder = stamp.node.get(), movie = stamp.movie.get(), endAttack, release] {
        endAttack();
        retireMovie(holder, movie, release);
    });
    // Started after the handler is in place, so that the closing event cannot be missed.
    stamp.play();
}

// Leaves the backings out: teleport hides them itself, and they come back with the next
// updateTurnLabels.
void EnemyUnit::showDetails(bool show)
{
    for (GameLabel* label : turnLabels_)
        label->setVisible(show);
    shadow_->setVisible(show);
    if (frameParticles_)
        frameParticles_->setVisible(show);
}

void EnemyUnit::teleport(bool in, float delay)
{
    if (!getParent())
        return;
    showDetails(false);
    for (Node* backing : turnBackings_)
        backing->setVisible(false);
    // With a delay the enemy is unseen until playTeleport shows the node again, which it must do
    // because the beam is its child.
    setVisible(false);

    const auto start = [this, in] { playTeleport(in); };
    if (delay > 0)
        after(delay, start);
    else
        start();
}

void EnemyUnit::playTeleport(bool in)
{
    const NodeLWF beam = Util::getNodeLWF("teleport/teleport.lwf");
    Node* holder = add(beam.node.get(), Anchor::Middle, centred, kTeleportZ);
    Movie* movie = beam.movie;
    setVisible(true);
    playSound(in ? Sfx::TeleportIn : Sfx::TeleportOut);

    if (in) {
        // The node is visible from here on for the beam's sake, so the avatar itself is made
        // transparent until the movie asks for it.
        avatar_->setOpacity(0);
        onMovieEvent(beam, "fadein_start", [this] { avatar_->runAction(act::fadeIn(0.2f)); });
        onMovieEvent(beam, "teleport_in_done", [this, holder, movie] {
            showDetails(true);
            retireMovie(holder, movie);
        });
    } else {
        onMovieEvent(beam, "fadeout_start", [this] { avatar_->runAction(act::fadeOut(0.2f)); });
        // leaveArena waits for the end of the movie, and with it the release of the death lock
        // that endDrain took for a fleeing boss.
        onMovieEvent(beam, "teleport_out_done",
                     [this, holder, movie] { retireMovie(holder, movie, [this] { leaveArena(); }); });
    }
    beam.play(in ? "teleport_in" : "teleport_out");
}
