/*
 * Counts a label up or down on a timer. Playing schedules a short repeating tick; each tick adds
 * its time to a running total and writes the number that fits that share of the duration. The tick
 * that reaches the duration stops the timer, writes the exact end value and then runs the handler.
 */
#include "frame/widgets/NumberCounter.h"

#include "frame/Util.h"

#include <cmath>

using namespace eng;

namespace {

constexpr const char* kCountTimer = "count";
constexpr float kStepSeconds = 0.01f;

} // namespace

NumberCounter* NumberCounter::create(int start, int end, float fontSize, float duration)
{
    return make<NumberCounter>(start, end, fontSize, duration);
}

bool NumberCounter::init(int start, int end, float fontSize, float duration)
{
    start_ = start;
    end_ = end;
    duration_ = duration;
    label_ = GameLabel::create(Util::getStringWithComma(start), fontSize, FontType::Bold, false, {}, HAlign::Right);
    if (!label_)
        return false;
    setContentSize(label_->getContentSize());
    add(label_.get(), Anchor::Middle, centred);
    return true;
}

void NumberCounter::setAnchorPoint(Vec2 anchor)
{
    Node::setAnchorPoint(anchor);
    label_->setAnchorPoint(anchor);
}

void NumberCounter::playAnimation(std::function<void()> onComplete)
{
    onComplete_ = std::move(onComplete);
    schedule(kCountTimer, kStepSeconds, [this](float dt) { updateNum(dt); });
}

void NumberCounter::completeAnimation()
{
    unschedule(kCountTimer);
    label_->setString(Util::getStringWithComma(end_));
}

bool NumberCounter::isCounting() const
{
    return isScheduled(kCountTimer);
}

void NumberCounter::updateNum(float dt)
{
    elapsed_ += dt;
    if (elapsed_ < duration_) {
        // From 0 to 1000 in 2 seconds, 0.5 seconds give 250. The cast drops the fraction, and
        // double holds every int exactly, which float does not.
        const double current = std::lerp(double(start_), double(end_), double(elapsed_ / duration_));
        label_->setString(Util::getStringWithComma(static_cast<int>(current)));
        return;
    }
    completeAnimation();
    // Called from a copy, so that a handler which plays again, and so replaces `onComplete_`, does
    // not destroy the function that is running.
    if (const auto handler = onComplete_)
        handler();
}
