/*
 * Tells taps from long presses and from drags. An accepted touch is pending until it is released,
 * held long enough or dropped for moving too far. A timer, run only when there is a long press
 * handler, adds up the hold time, and the release reads that time to decide whether it is still a
 * tap. A progress ring follows the same timer.
 */
#include "frame/widgets/TouchNode.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Frames.h"
#include "frame/widgets/ScrollView.h"

#include <cmath>

using namespace eng;

namespace {

constexpr float kLongPressSeconds = 0.6f;
constexpr float kTapSlack = 15;
constexpr const char* kHoldTimer = "hold";

constexpr int kRingZ = 200;
constexpr float kRingGlobalZ = 100;
constexpr int kRingFrames = 13;
constexpr float kRingSeconds = 0.5f;
// The delay and the animation, 0.1 + 0.5, add up to the 0.6 seconds of a long press, so the ring
// is full as the press is reported. Change the three together.
constexpr float kRingDelay = 0.1f;

bool exceedsSlack(Vec2 move)
{
    // Each axis is judged alone: a move of (14, 14) is still a tap, one of (16, 0) is not.
    return std::abs(move.x) > kTapSlack || std::abs(move.y) > kTapSlack;
}

} // namespace

TouchNode* TouchNode::create()
{
    return make<TouchNode>();
}

TouchNode* TouchNode::create(Size size)
{
    auto* node = create();
    if (node)
        node->setContentSize(size);
    return node;
}

bool TouchNode::init()
{
    progressRing_ = Sprite::create("tap_hold_progress_indicator_1.png");
    // An empty sprite stands in for a missing picture, so the ring can be used without checks.
    if (!progressRing_)
        progressRing_ = Sprite::create();
    progressRing_->setVisible(false);
    progressRing_->setGlobalZOrder(kRingGlobalZ);
    addChild(progressRing_, kRingZ);

    listener_ = listenToTouches(true);
    listener_->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener_->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener_->onEnded = [this](const Touch&) { touchEnded(); };
    listener_->onCancelled = [this](const Touch&) { dropTouch(); };
    return true;
}

void TouchNode::onEnter()
{
    Node::onEnter();
    // After a long press the hold timer is already gone, so leaving the stage may not have hidden
    // the ring.
    progressRing_->setVisible(false);
}

void TouchNode::onExit()
{
    // The release will never arrive, and the hold must not run on when the screen comes back.
    dropTouch();
    Node::onExit();
}

Rect TouchNode::getTouchableRect() const
{
    const Size size{getContentSize().width * getScaleX(), getContentSize().height * getScaleY()};
    const Vec2 corner = getPosition() - size.at(getAnchorPoint().x, getAnchorPoint().y);
    return {getParent() ? getParent()->convertToWorldSpace(corner) : corner, size};
}

bool TouchNode::touchBegan(const Touch& touch)
{
    touchStart_ = convertToNodeSpace(touch.location);
    // In the node's own coordinates. A rectangle left unset takes the node's size at the first
    // touch and keeps it.
    if (touchableRect == Rect())
        touchableRect.size = getContentSize();
    if (!touchableRect.contains(touchStart_) || uix::ScrollView::clipsAway(this, touch.location))
        return false;

    Util::log("touch began " + getName());
    tapPending_ = true;
    holdTime_ = 0;
    // Without a long press handler the hold time stays 0, so even a slow release is a tap.
    if (onLongPressed)
        startHoldCounter();
    return true;
}

void TouchNode::touchMoved(const Touch& touch)
{
    // A row of a list travels with the finger, so the finger's own way over the screen counts as well.
    const Vec2 point = convertToNodeSpace(touch.location);
    // For a row that has moved 40 along with the finger, the first difference is 0 and the second
    // 40, which drops the tap.
    if (exceedsSlack(point - touchStart_) || exceedsSlack(point - convertToNodeSpace(touch.start)))
        dropTouch();
}

void TouchNode::touchEnded()
{
    if (!tapPending_)
        return;
    stopHoldCounter();
    Util::log("touch end " + getName());
    // A long press leaves the hold time above the limit, so its release does not also count as a
    // tap.
    if (onTouch && holdTime_ <= kLongPressSeconds)
        reportTap();
    tapPending_ = false;
}

void TouchNode::reportTap()
{
    // Ignored releases are recorded too. Of three at 0, 0.3 and 0.6 seconds, the third is ignored
    // as well, since it is measured from the second.
    const double elapsed = recordRelease(tappedTime);
    const auto elapsedText = format("elapsed time: %g", elapsed);
    if (!skipTapInterval && elapsed <= kDoubleTapSeconds) {
        Util::log("Sorry, your tap is too fast! Double tap of " + getName() + " ignored. " + elapsedText);
        return;
    }
    Util::log("onTouch of " + getName() + " called" + (skipTapInterval ? "" : ", " + elapsedText));
    getOnTouch()();
}

void TouchNode::dropTouch()
{
    tapPending_ = false;
    stopHoldCounter();
}

void TouchNode::startHoldCounter()
{
    schedule(kHoldTimer, 0, [this](float elapsed) { scheduleTouchHoldCounter(elapsed); });
    if (!animationEnabled_)
        return;
    progressRing_->setPosition(touchStart_ + Vec2(0, progressRing_->getContentSize().height));
    // The delayed call is not cancelled by a release, so it checks that the touch is still
    // pending. A tap shorter than the delay shows no ring.
    after(kRingDelay, [this] {
        if (!tapPending_)
            return;
        progressRing_->stopAllActions();
        progressRing_->setVisible(true);
        setupLongHoldAnimation(progressRing_);
    });
}

void TouchNode::stopHoldCounter()
{
    // Once a long press has ended the timer, the ring is left to the delayed call that hides it.
    if (!isScheduled(kHoldTimer))
        return;
    unschedule(kHoldTimer);
    progressRing_->setVisible(false);
}

void TouchNode::scheduleTouchHoldCounter(float elapsed)
{
    holdTime_ += elapsed;
    if (holdTime_ <= kLongPressSeconds)
        return;
    if (!onLongPressed || !tapPending_)
        return stopHoldCounter();

    // Ended before the handler runs, so that one hold is reported once.
    unschedule(kHoldTimer);
    after(kRingDelay, [this] { progressRing_->setVisible(false); });
    getOnLongPressed()();
    Util::log("long press detected", false);
}

void TouchNode::setupLongHoldAnimation(Node* node)
{
    node->runAction(act::animate(frameFiles("tap_hold_progress_indicator_", kRingFrames), kRingSeconds / kRingFrames,
                                 {0, 0, 45.5f, 42.5f}));
}
