/*
 * Turns touches into taps. A touch that begins on an enabled button shows the pressed picture, its
 * moves decide whether it has become a drag, and its release runs the handler if no guard objects.
 * `dragged_` and `touchStart_` belong to one touch and are set afresh when it begins, while
 * `lastReleaseTime_` lives on between touches. `initWithPictures` has to succeed before the size,
 * look or fades are used, since those methods rely on both pictures.
 */
#include "frame/widgets/ButtonBase.h"

#include "engine/action/Actions.h"
#include "frame/AppEvents.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/ScrollView.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kFadeSeconds = 0.1f;
// Shared by both fades, so that starting one ends the other.
constexpr int kFadeTag = 1;
/// In button heights.
constexpr float kDragDistance = 0.2f;
constexpr float kGreyAgainDelay = 0.5f;

} // namespace

bool ButtonBase::initWithPictures(NineSlice* normal, NineSlice* pressed, float widthFactor)
{
    if (!normal || !pressed)
        return false;
    normal_ = normal;
    pressed_ = pressed;
    pressed->setVisible(false);
    addChild(normal);
    addChild(pressed);
    const Size picture = normal->getContentSize();
    // Virtual, so a subclass's override already runs here; both pictures have to be in place by
    // now. A picture of 30 x 30 with a factor of 3 makes a button of 90 x 30.
    setContentSize({picture.width * widthFactor, picture.height});

    lastReleaseTime_ = tapTimeNow();
    listener_ = listenToTouches(true);
    listener_->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener_->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener_->onEnded = [this](const Touch& touch) { touchEnded(touch); };
    // A cancelled touch only loses its pressed look and never reaches the handler.
    listener_->onCancelled = [this](const Touch&) { showPressed(false); };
    listenTo(kEventComeToForeground, [this] { greyAgainIfDisabled(); });
    return true;
}

void ButtonBase::setOnTouch(TapHandler handler, bool allowRapidTaps)
{
    onTouch_ = std::move(handler);
    allowRapidTaps_ = allowRapidTaps;
}

void ButtonBase::setActive(bool active)
{
    // Compares the touch state, not the look: after `setEnableTouch(false)`, a `setActive(false)`
    // stops here and the button keeps its colours.
    if (active == touchEnabled_)
        return;
    touchEnabled_ = active;
    showActive(active);
}

void ButtonBase::fadeOut()
{
    // Hidden as well, or a screen that slides in would fade it back into view.
    normal_->stopActionByTag(kFadeTag);
    normal_->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::hide()), kFadeTag);
}

void ButtonBase::fadeIn()
{
    normal_->stopActionByTag(kFadeTag);
    // `fadeOut` ends by hiding the picture, and a hidden one would fade in unseen.
    normal_->setVisible(true);
    normal_->runAction(act::fadeIn(kFadeSeconds), kFadeTag);
}

void ButtonBase::setContentSize(Size size)
{
    Node::setContentSize(size);
    normal_->setContentSize(size);
    pressed_->setContentSize(size);
    adjustElementsPos();
}

void ButtonBase::adjustElementsPos()
{
    normal_->setPosition(getContentSize().centre());
    pressed_->setPosition(getContentSize().centre());
}

void ButtonBase::showPressed(bool pressed)
{
    pressed_->setVisible(pressed);
}

void ButtonBase::showActive(bool active)
{
    // `Button::visit` takes a shader on the normal picture as the sign that the button is grey, so
    // an active button must have none.
    if (active)
        normal_->setShader(nullptr);
    else
        Util::setGrayScale(normal_.get());
}

bool ButtonBase::isInside(const Touch& touch) const
{
    return normal_->getBoundingBox().contains(convertToNodeSpace(touch.location));
}

bool ButtonBase::touchBegan(const Touch& touch)
{
    // Returning false leaves the touch to whatever lies beneath. The last check turns down a touch
    // on a part that a scroll view has clipped off.
    if (!touchEnabled_ || !isInside(touch) || uix::ScrollView::clipsAway(this, touch.location))
        return false;
    Util::log("touch began of Button: node name: " + getName());
    showPressed(true);
    dragged_ = false;
    touchStart_ = convertToNodeSpace(touch.location);
    return true;
}

void ButtonBase::touchMoved(const Touch& touch)
{
    // Sliding back in does not bring the pressed look back, though a release inside can still
    // count as a tap.
    if (!isInside(touch))
        showPressed(false);
    // A row of a list travels with the finger, so the finger's own way over the screen counts as well.
    const Vec2 point = convertToNodeSpace(touch.location);
    const float distance = std::max(point.distance(touchStart_), point.distance(convertToNodeSpace(touch.start)));
    // A button 30 high allows 6 points. If a list has carried it 20 points along with the finger,
    // the first distance is about 0 but the second is 20, so this is a drag. It stays one until
    // the next touch begins.
    if (distance > kDragDistance * heightOf(normal_))
        dragged_ = true;
}

void ButtonBase::touchEnded(const Touch& touch)
{
    showPressed(false);
    if (!isInside(touch))
        return;
    Util::log("touch end of Button: node name: " + getName());
    // It may have been switched off while the finger was down.
    if (!onTouch_ || !touchEnabled_)
        return;

    // `recordRelease` stands first so that it is called even when rapid taps are allowed, and it
    // comes before the drag check, so the end of a drag is recorded as well.
    const bool tooSoon = recordRelease(lastReleaseTime_) < kDoubleTapSeconds && !allowRapidTaps_;
    if (tooSoon || dragged_)
        return;
    if (sound_)
        SoundManager::getInstance()->playSfx(*sound_, false);
    Util::log(std::string("trigger touch event of ") + className_ + ": node name: " + getName());
    // Calls a copy, so the handler may install another one while it runs. Nothing here uses the
    // button afterwards.
    getOnTouch()();
}

void ButtonBase::greyAgainIfDisabled()
{
    // The shared grey shader is built anew after the app returns.
    if (touchEnabled_)
        return;
    // Asked again after the delay, as the button may have been switched on in the meantime.
    after(kGreyAgainDelay, [this] {
        if (!touchEnabled_)
            Util::setGrayScale(normal_.get());
    });
}
