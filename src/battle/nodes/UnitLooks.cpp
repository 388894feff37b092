/*
 * Supplies the shared actions and effects of units on the arena. The action builders only describe
 * a movement or tint, and the caller runs it on a node and chooses its tag. The effect helpers add
 * nodes themselves: smoke, damage numbers and death bursts are removed on a timer, but a
 * silhouette stays until its caller's action removes it.
 */
#include "battle/nodes/UnitLooks.h"

#include "battle/nodes/Flourishes.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/GameLabel.h"

#include <map>

using namespace eng;

namespace UnitLooks {

namespace {

constexpr int kSilhouetteZ = 1000;
/// Over the smoke of the hit.
constexpr int kDamageNumberZ = 1;
constexpr int kDamageNumberTag = 100;
constexpr float kDamageLineHeight = 14;
constexpr Color4 kDamageColor{250, 128, 114, 255};
constexpr Color4 kDamageOutline{165, 42, 42, 255};
constexpr Color3 kFlushed{255, 125, 125};

/// The jolts, and one more step that returns to the start.
Action shake(float step, std::initializer_list<float> jolts)
{
    std::vector<Action> moves;
    float offset = 0;
    for (const float jolt : jolts) {
        moves.push_back(act::moveBy(step, {jolt, 0}));
        offset += jolt;
    }
    // The moves are relative, so their sum has to be undone. The light shake's jolts add up to -5,
    // so its last step is +5; the strong shake's add up to 0.
    moves.push_back(act::moveBy(step, {-offset, 0}));
    return act::sequence(moves);
}

} // namespace

Action idleBob()
{
    // One round takes 1.05 seconds. Stopped midway, it leaves the node up to 3 too high, so
    // whoever stops it must reset the position.
    return act::forever(act::sequence(act::moveBy(0.4f, {0, 3}), act::moveBy(0.4f, {0, -3}), act::delay(0.25f)));
}

Action lightShake(float step)
{
    return shake(step, {-5, 15, -15, 10, -10, 10, -10});
}

Action strongShake(float step)
{
    return shake(step, {-20, 40, -30, 20, -10, 10, -10, -20, 40, -30, 20, -10, 10, -10});
}

Action hurtFlash(float step)
{
    // Eight steps, as many as the light shake has. It ends at opacity 127, so the node still has
    // to be removed.
    return act::sequence(act::tintTo(step, kFlushed), act::tintTo(step, Colors::Red), act::tintTo(step, kFlushed),
                         act::tintTo(step, Colors::White), act::fadeTo(step, 178), act::fadeTo(step, 255),
                         act::fadeTo(step, 204), act::fadeTo(step, 127));
}

Action warningPulse(Color3 color)
{
    return act::forever(act::sequence(act::tintTo(1, color), act::tintTo(1, Colors::White)));
}

Action hop(float seconds, Vec2 from, Vec2 to)
{
    // The control point lies 100 above the midpoint: a hop from (0, 0) to (200, 0) is drawn
    // towards (100, 100).
    return act::bezierTo(seconds, from, lerp(from, to, 0.5f) + Vec2(0, 100), to);
}

Action floatAway()
{
    // The number rises for half a second and fades only in the second half of that.
    return act::sequence(act::spawn(act::moveBy(0.5f, {0, 20}), act::sequence(act::delay(0.25f), act::fadeOut(0.25f))),
                         act::removeSelf());
}

void flattenToShadow(Sprite* copy, const Sprite* body)
{
    copy->setColor(Colors::Black);
    copy->setOpacity(kShadowOpacity);
    // The shadow keeps the body's width at 40% of its height, so a body at scale 0.5 gives 0.5 by
    // 0.2.
    copy->setScale(body->getScaleX(), body->getScaleY() * 0.4f);
}

Sprite* addSilhouette(Sprite* body)
{
    // As a child of the body, the silhouette follows its shakes and bounces.
    return body->add(Util::getSilhouette(body), Anchor::Middle, centred, kSilhouetteZ);
}

void showSmoke(Node* unit)
{
    // A missing file gives null, which `removeAfter` accepts.
    removeAfter(addParticles("smoke.plist", unit, centred), 1);
}

void showDamageNumber(Node* unit, int damage)
{
    // The numbers of earlier hits make way.
    for (Node* child : unit->getChildren())
        if (child->getTag() == kDamageNumberTag)
            child->setPositionY(child->getPositionY() + kDamageLineHeight);

    auto* number = GameLabel::create(std::to_string(damage), 14, FontType::BoldItalic);
    number->setTextColor(kDamageColor);
    number->enableOutline(kDamageOutline, 1);
    // Added after the older numbers have moved up, so it does not shift itself. The tag lets the
    // next hit find it.
    unit->add(number, Anchor::BottomMiddle, at(0.5f, 1), kDamageNumberZ)->setTag(kDamageNumberTag);
    number->runAction(floatAway());
}

void showDeathBurst(const Node* unit, float scale)
{
    // The burst goes into the parent so that it outlasts the unit; without a parent there is
    // nowhere to put it.
    if (!unit->getParent())
        return;
    if (auto* burst = addParticles("enemy-death.plist", unit->getParent(), unit->getPosition())) {
        burst->setScale(scale);
        removeAfter(burst, 5);
    }
}

void playHitSound(Element element)
{
    static const std::map<Element, Sfx> sounds = {{Element::Fire, Sfx::HitFire},
                                                  {Element::Water, Sfx::HitWater},
                                                  {Element::Earth, Sfx::HitEarth},
                                                  {Element::Light, Sfx::HitLight},
                                                  {Element::Shadow, Sfx::HitShadow}};
    // Other elements are hit in silence.
    if (const auto found = sounds.find(element); found != sounds.end())
        playSound(found->second);
}

} // namespace UnitLooks
