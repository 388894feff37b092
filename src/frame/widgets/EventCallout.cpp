/*
 * Lays out an icon, a title, a clock and a time in one row on a stretched backing. `init` stores
 * the values that `createTime` and `setupCallout` read, and a missing piece makes it fail.
 */
#include "frame/widgets/EventCallout.h"

#include "frame/widgets/CountDownTimer.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr float kFontSize = 8;
constexpr float kGap = 5;

} // namespace

EventCallout* EventCallout::create(const std::string& title, int secondsLeft)
{
    return make<EventCallout>(title, secondsLeft);
}

bool EventCallout::init(const std::string& title, int secondsLeft)
{
    title_ = title;
    secondsLeft_ = secondsLeft;
    return setupCallout();
}

Node* EventCallout::createTime() const
{
    // Only negative values get the fixed dashes; 0 still makes a timer, which starts hidden but
    // keeps its room in the row.
    if (secondsLeft_ < 0)
        return plainLabel("--m --s", kFontSize, Colors::Yellow);
    // Anchored at its left, the timer stays beside the clock when it resizes at zero.
    return CountDownTimer::create(secondsLeft_, kFontSize, Colors::Yellow, {}, TimeFormat::Units, true);
}

bool EventCallout::setupCallout()
{
    auto* backing = NineSlice::create("callout_backing.png");
    auto* icon = Sprite::create("icon_callout.png");
    auto* title = plainLabel(title_, kFontSize, Colors::Yellow);
    auto* clock = Sprite::create("icon_clock.png");
    auto* time = createTime();
    if (!backing || !icon || !title || !clock || !time)
        return false;

    // An empty title drops its own gap, leaving a single one between icon and clock.
    const float titleGap = title_.empty() ? 0 : kGap;
    const float width = widthOf(icon) + widthOf(title) + widthOf(clock) + widthOf(time) + 2 * kGap + titleGap;
    backing->setContentSize({width, heightOf(clock) + 6});
    // The callout is as tall as its icon, while the backing follows the clock and is centred on
    // it.
    setContentSize({width, heightOf(icon)});
    add(backing, Anchor::Middle, centred);

    const float middle = heightOf(backing) / 2;
    // Centred on the backing's left edge, so half of the icon hangs outside.
    backing->add(icon, Anchor::Middle, {0, middle});
    backing->add(title, Anchor::MiddleLeft, {rightOf(icon) + kGap, middle});
    backing->add(clock, Anchor::MiddleLeft, {rightOf(title) + titleGap, middle});
    backing->add(time, Anchor::MiddleLeft, {rightOf(clock) + kGap, middle});
    return true;
}
