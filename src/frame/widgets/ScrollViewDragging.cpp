// How a scroll view follows the finger, and coasts after it.
#include "frame/widgets/ScrollView.h"

#include "engine/host/View.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace uix {

namespace {

constexpr float kDragThresholdInches = 0.04375f;
constexpr float kOutOfRangeDrag = 0.35f;
/// Beyond this overshoot, a move is divided by the overshoot in these units.
constexpr float kRubberBandLength = 40;
/// A frame.
constexpr float kMomentumKept = 0.95f;
constexpr float kRestingSpeed = 1;
/// Screens work out the top offset in their own ways, which round differently.
constexpr float kOffsetTolerance = 0.01f;

constexpr const char* kCoastTimer = "coast";

float toInches(float points)
{
    const View* view = director().getView();
    return points * view->getScale() / view->getDensity();
}

/// One axis of a drag. Beyond the range the move shrinks with the overshoot, and leaves no momentum.
void dragAxis(float& offset, float& move, float min, float max)
{
    if (offset < min || offset > max)
        move *= kOutOfRangeDrag;
    const float unresisted = offset + move;
    const float overshoot = unresisted < min ? min - unresisted : unresisted - max;
    if (overshoot <= 0) {
        offset = unresisted;
        return;
    }
    offset += move / std::max(overshoot / kRubberBandLength, 1.f);
    move = 0;
}

} // namespace

void ScrollView::setTouchEnabled(bool enabled)
{
    if (listener_)
        listener_->remove();
    listener_ = nullptr;
    cancelDrag();
    if (!enabled)
        return;

    listener_ = listenToTouches(false);
    listener_->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener_->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener_->onEnded = [this](const Touch&) { touchEnded(); };
    listener_->onCancelled = [this](const Touch&) { cancelDrag(); };
}

void ScrollView::onExit()
{
    cancelDrag();
    Layer::onExit();
}

bool ScrollView::touchBegan(const Touch& touch)
{
    const bool belowTop = getContentOffset().y < minContainerOffset().y - kOffsetTolerance;
    if (!isVisible() || belowTop || !getViewRect().contains(touch.location))
        return false;

    touchPoint_ = convertToNodeSpace(touch.location);
    dragging_ = true;
    touchMoved_ = false;
    scrollDistance_ = {};
    caughtCoasting_ = isScheduled(kCoastTimer);
    unschedule(kCoastTimer);
    return true;
}

void ScrollView::touchMoved(const Touch& touch)
{
    if (!dragging_ || !isVisible())
        return;
    const Vec2 point = convertToNodeSpace(touch.location);
    const Vec2 move = alongDirection(point - touchPoint_);
    if (!touchMoved_ && toInches(move.length()) < kDragThresholdInches)
        return;

    // The move that passes the threshold is dropped, so that the content does not jump.
    const bool first = !touchMoved_;
    touchPoint_ = point;
    touchMoved_ = true;
    dragBy(first ? Vec2() : move);
}

Vec2 ScrollView::alongDirection(Vec2 move) const
{
    return {direction_ == Direction::Vertical ? 0 : move.x, direction_ == Direction::Horizontal ? 0 : move.y};
}

void ScrollView::dragBy(Vec2 move)
{
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    Vec2 offset = getContentOffset();
    dragAxis(offset.x, move.x, min.x, max.x);
    dragAxis(offset.y, move.y, min.y, max.y);
    scrollDistance_ = move;
    setContentOffset(offset);
}

void ScrollView::touchEnded()
{
    if (!touchMoved_)
        return cancelDrag();
    dragging_ = touchMoved_ = false;
    // Worked out now, since the view or the container may have been resized at any time before.
    updateInset();
    schedule(kCoastTimer, 0, [this](float) { deaccelerateScrolling(); });
}

void ScrollView::cancelDrag()
{
    const bool mayBeOutOfRange = dragging_ && (touchMoved_ || caughtCoasting_);
    dragging_ = touchMoved_ = false;
    if (mayBeOutOfRange)
        relocateContainer(true);
}

void ScrollView::deaccelerateScrolling()
{
    const Vec2 offset = getContentOffset() + scrollDistance_;
    const Vec2 min = bounceable_ ? minInset_ : minContainerOffset();
    const Vec2 max = bounceable_ ? maxInset_ : maxContainerOffset();
    scrollDistance_ *= kMomentumKept;
    setContentOffset(offset);

    const bool resting = std::abs(scrollDistance_.x) <= kRestingSpeed && std::abs(scrollDistance_.y) <= kRestingSpeed;
    const bool atBound = offset.y >= max.y || offset.y <= min.y || offset.x >= max.x || offset.x <= min.x;
    if (resting || atBound) {
        unschedule(kCoastTimer);
        relocateContainer(true);
    }
}

} // namespace uix
