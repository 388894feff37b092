/*
 * Shows a remaining time and lowers it by one on each tick of a one-second timer.
 * `setCountDownTime` starts the timer and shows the label; `updateTimer` stops it at zero, hides
 * or refits the label, and calls the handler last. The node's size is fitted only at the start and
 * at a kept zero, not on each tick.
 */
#include "frame/widgets/CountDownTimer.h"

#include "engine/core/Text.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr const char* kTickTimer = "tick";

} // namespace

CountDownTimer* CountDownTimer::create(int seconds, float fontSize, Color3 color, std::function<void()> onZero,
                                       TimeFormat format, bool keepZeroText)
{
    return make<CountDownTimer>(seconds, fontSize, color, std::move(onZero), format, keepZeroText);
}

bool CountDownTimer::init(int seconds, float fontSize, Color3 color, std::function<void()> onZero, TimeFormat format,
                          bool keepZeroText)
{
    onZero_ = std::move(onZero);
    format_ = format;
    keepZeroText_ = keepZeroText;
    label_ = add(GameLabel::create(getTimeStr(seconds), fontSize, FontType::Bold, color), Anchor::Middle, centred);
    if (!label_)
        return false;
    label_->enableOutline(Colors::Black, 1);
    fitLabel();

    setVisible(false);
    setCountDownTime(seconds);
    return true;
}

void CountDownTimer::setCountDownTime(int seconds)
{
    remaining_ = seconds;
    // Below 1 nothing is started and `onZero_` is not called here. If the timer is already
    // running, its next tick ends the count and calls the handler.
    if (seconds < 1)
        return;
    if (!isScheduled(kTickTimer))
        schedule(kTickTimer, 1, [this](float) { updateTimer(); });
    label_->setString(getTimeStr(seconds));
    setVisible(true);
}

void CountDownTimer::updateTimer()
{
    label_->setString(getTimeStr(--remaining_));
    if (remaining_ >= 1)
        return;

    // Stopped before the handler runs, so a handler may call `setCountDownTime` to start a new
    // count.
    unschedule(kTickTimer);
    setVisible(keepZeroText_);
    if (keepZeroText_)
        fitLabel();
    // The copy keeps the running function alive if the handler sets another one.
    if (const auto handler = onZero_)
        handler();
}

void CountDownTimer::fitLabel()
{
    setContentSize(label_->getContentSize());
    label_->setPosition(getContentSize().centre());
}

std::string CountDownTimer::getTimeStr(int seconds) const
{
    // A count set to 0 while running reaches -1 at the next tick, and is shown as zero.
    const int total = std::max(seconds, 0);
    const int hours = total / 3600;
    const int minute = total / 60 % 60;
    const int second = total % 60;

    if (format_ == TimeFormat::Units) {
        if (hours >= 24)
            return format("%dd %02dh", hours / 24, hours % 24);
        return hours > 0 ? format("%dh %02dm", hours, minute) : format("%dm %02ds", minute, second);
    }
    // Zero has its own form, "00:00:00", though one second reads "0:01".
    if (total == 0)
        return format("%02d:%02d:%02d", 0, 0, 0);
    return hours > 0 ? format("%d:%02d:%02d", hours, minute, second) : format("%d:%02d", minute, second);
}
