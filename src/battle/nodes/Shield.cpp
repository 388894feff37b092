/*
 * Shows a shield's damage and breaks it when its hit points run out. A hit passes the remaining
 * points on, which picks a cracked picture or starts the death, and then flashes and bounces the
 * picture unless it is bouncing already. The death shares the bounce's tag, so the two cannot run
 * together on the sprite.
 */
#include "battle/nodes/Shield.h"

#include "battle/nodes/UnitLooks.h"
#include "frame/SoundManager.h"

using namespace eng;
using UnitLooks::kFrame;

namespace {

constexpr int kBounceTag = 1;

// Twelve frames in all. The moves aim at fixed points around `home` and the last ones restore
// scale 1 and offset 0, so a bounce that starts in the middle of another does not drift.
Action squashAndBounce(Vec2 home)
{
    const auto sway = [home](int frames, float height) {
        return act::moveTo(static_cast<float>(frames) * kFrame, home + Vec2(0, height));
    };
    return act::sequence(act::scaleTo(2 * kFrame, 0.72f, 1.37f), act::scaleTo(kFrame, 1.17f, 0.93f), sway(1, -15),
                         act::scaleTo(kFrame, 1), sway(2, 7.5f), sway(2, -5), sway(1, 3), sway(1, -1), sway(1, 0));
}

} // namespace

Shield* Shield::create(const ShieldData& data)
{
    return make<Shield>(data);
}

Shield::Shield(const ShieldData& data) : pictureName_(data.img), maxHp_(data.hp)
{
    setPicture(getSpritePath());
    setCollisionData({data.centerX, data.centerY}, data.collisionRadius);
}

std::string Shield::getSpritePath() const
{
    return "obstacles/shields/" + pictureName_ + "_" + std::to_string(static_cast<int>(stage_)) + ".png";
}

void Shield::updateHP(int hp)
{
    if (hp <= 0 && !broken_)
        die();
    else if (hp * 10LL < maxHp_ * 3LL)
        showStage(Stage::BadlyDamaged);
    else if (hp * 10LL < maxHp_ * 7LL)
        showStage(Stage::Damaged);
}

void Shield::showStage(Stage stage)
{
    stage_ = stage;
    sprite_->setTexture(getSpritePath());
}

void Shield::partyUnitCollision(int /*damage*/, int hp)
{
    playSound(Sfx::ShieldHit);
    // This comes before the check below: a fatal hit starts its own flash and bounce, and the
    // check then prevents a second set.
    updateHP(hp);
    if (sprite_->hasAction(kBounceTag))
        return;
    flash();
    sprite_->runAction(squashAndBounce(getContentSize().centre()), kBounceTag);
}

void Shield::die()
{
    if (broken_)
        return;
    broken_ = true;
    playSound(Sfx::ShieldBroken);
    flash();
    // A bounce from an earlier hit must not compete with the final one, which removes the shield
    // when it ends.
    sprite_->stopActionByTag(kBounceTag);
    sprite_->runAction(
        act::sequence(squashAndBounce(getContentSize().centre()), act::call([this] { removeFromParent(); })),
        kBounceTag);
    UnitLooks::showDeathBurst(this, 0.2f);
}

void Shield::flash()
{
    // Six frames: two at full strength, two fading to half and two fading out.
    UnitLooks::addSilhouette(sprite_)->runAction(act::sequence(act::delay(2 * kFrame), act::fadeTo(2 * kFrame, 127),
                                                               act::fadeOut(2 * kFrame), act::removeSelf()));
}
