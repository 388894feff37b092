/*
 * Shows a launch being aimed by scaling and rotating one of two arrow sprites, and draws a guide
 * as a run of dots. start() picks the arrow for the launch type and gives it zero length;
 * stretch() and turn() then act on that current arrow, which stays unseen until turn() shows it.
 * start() changes no visibility, so hide() has to come between launches of different types.
 */
#include "battle/arena/AimArrow.h"

#include "battle/QuestLayers.h"
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

constexpr int kGlowTag = 7;
// Length and rotation run under separate tags, so a new stretch replaces the running one without
// stopping a turn.
enum ActionTag { Stretching = 1, Turning };

/// From this stretch on the arrow resists the pull and starts to glow.
constexpr float kTautStretch = 0.75f;
constexpr float kSmoothingTime = 0.25f;

constexpr int kDotsPerSegment = 200;
constexpr float kDotRadius = 2.5f;
constexpr Color3 kGuideStart{0, 186, 255};
constexpr Color3 kGuideEnd{246, 0, 255};

Sprite* addArrow(Node* arena, const std::string& file, const std::string& glowFile)
{
    Sprite* arrow = arena->add(Sprite::create(), Anchor::BottomMiddle, {0, 0}, ArenaZ::Arrow);
    arrow->setTexture(file);
    arrow->setVisible(false);
    if (Sprite* glow = arrow->add(Sprite::create(glowFile), Anchor::Middle, centred, -1)) {
        glow->setTag(kGlowTag);
        glow->setOpacity(0);
    }
    return arrow;
}

// Blue is 255 at both ends, so only red and green change: a share of 0.5 gives red 123 and green
// 93.
Color3 guideColor(float share)
{
    const auto mix = [share](float from, float to) { return static_cast<std::uint8_t>(std::lerp(from, to, share)); };
    return {mix(kGuideStart.r, kGuideEnd.r), mix(kGuideStart.g, kGuideEnd.g), mix(kGuideStart.b, kGuideEnd.b)};
}

} // namespace

AimArrow* AimArrow::create(Node* arena)
{
    return make<AimArrow>(arena);
}

AimArrow::AimArrow(Node* arena)
    : guide_(DrawNode::create()),
      bouncerArrow_(addArrow(arena, "launch_arrow_bouncer.png", "launch_arrow_bouncer_glow.png")),
      lancerArrow_(addArrow(arena, "launch_arrow_lancer.png", "launch_arrow_lancer_glow.png")), current_(bouncerArrow_)
{
    guide_->setContentSize(arena->getContentSize());
    arena->add(guide_.get(), Anchor::Middle, centred);
}

void AimArrow::start(LaunchType launchType, Vec2 position)
{
    current_ = launchType == LaunchType::Bouncer ? bouncerArrow_ : lancerArrow_;
    current_->setScaleY(0);
    current_->setPosition(position);
}

void AimArrow::stretch(float pull, bool smoothly)
{
    float factor = pull / current_->getContentSize().height;
    // Both sides of the bend meet at 0.75, so the length does not jump there. A pull of the
    // arrow's full height gives 0.3 + 0.525 = 0.825, and the glow then has 0.3 of its full
    // opacity.
    if (factor > kTautStretch)
        factor = 0.3f * factor + 0.525f;
    if (Node* glow = current_->getChildByTag(kGlowTag))
        glow->setOpacity(static_cast<int>(255 * std::clamp((factor - kTautStretch) / (1 - kTautStretch), 0.f, 1.f)));

    current_->stopActionByTag(Stretching);
    if (smoothly)
        current_->runAction(act::scaleTo(kSmoothingTime, 1, factor), Stretching);
    else
        current_->setScaleY(factor);
}

void AimArrow::turn(int aim, bool smoothly)
{
    const float rotation = -static_cast<float>(aim) - 90;
    current_->stopActionByTag(Turning);
    if (smoothly)
        current_->runAction(act::rotateTo(kSmoothingTime, rotation), Turning);
    else
        current_->setRotation(rotation);
    current_->setVisible(true);
}

void AimArrow::drawGuide(const AimGuide& guide)
{
    guide_->clear();
    // Casting the size before subtracting gives an empty guide -200 dots, for which the loop does
    // not run. Three points give 400 dots, and dot 250 lies a quarter of the way along the second
    // segment. The last point itself gets no dot.
    const int dots = (static_cast<int>(guide.size()) - 1) * kDotsPerSegment;
    for (int dot = 0; dot < dots; ++dot) {
        const int segment = dot / kDotsPerSegment;
        const float along = static_cast<float>(dot % kDotsPerSegment) / kDotsPerSegment;
        guide_->drawDot(lerp(guide[segment], guide[segment + 1], along), kDotRadius,
                        guideColor(static_cast<float>(dot) / static_cast<float>(dots)));
    }
}

void AimArrow::hide()
{
    guide_->clear();
    bouncerArrow_->setVisible(false);
    lancerArrow_->setVisible(false);
}
