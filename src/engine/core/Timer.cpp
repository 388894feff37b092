/*
 * Keeps the running timers in one list and moves them on by frame time. A `Timer` and the list
 * share ownership of a `Run`, so stopping just marks it as ended, and `advanceAll` drops it after
 * the callbacks are through. That is what lets a callback stop, restart or destroy its own timer.
 */
#include "engine/core/Timer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace eng {

struct Timer::Run {
    std::function<void(float)> callback;
    float interval = 0;
    bool repeats = false;
    bool paused = false;
    bool ended = false;
    double sinceCall = 0;
    // How late the previous call was, so that a repeating timer does not drift.
    double lateness = 0;

    void advance(float dt)
    {
        // Sixty steps of 1/60 s must make a second despite rounding.
        constexpr double tolerance = 1e-5;
        sinceCall += dt;
        // With an interval of 0.1 and steps of 0.04, the first call comes at 0.12, 0.02 late; the
        // next then needs 0.08 more, not 0.1.
        const double late = sinceCall + lateness - interval;
        if (late < -tolerance)
            return;
        // The cap limits catching up after a long stall to one extra call on the next step.
        lateness = std::clamp<double>(late, 0, interval);
        // All state is settled before the callback, which may start the timer anew or read
        // `isRunning`.
        ended = !repeats;
        callback(static_cast<float>(std::exchange(sinceCall, 0)));
    }
};

namespace {

std::vector<std::shared_ptr<Timer::Run>>& runs()
{
    static auto* instance = new std::vector<std::shared_ptr<Timer::Run>>;
    return *instance;
}

} // namespace

void Timer::repeat(float interval, std::function<void(float)> callback)
{
    start(interval, true, std::move(callback));
}

void Timer::once(float delay, std::function<void()> callback)
{
    start(delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Timer::start(float interval, bool repeats, std::function<void(float)> callback)
{
    stop();
    // A negative interval becomes 0, which is due on every step. The new run takes over the pause
    // setting.
    run_ = std::make_shared<Run>(Run{std::move(callback), std::max(interval, 0.f), repeats, paused_});
    runs().push_back(run_);
}

void Timer::stop()
{
    if (run_)
        run_->ended = true;
    run_.reset();
}

bool Timer::isRunning() const
{
    return run_ && !run_->ended;
}

void Timer::setPaused(bool paused)
{
    paused_ = paused;
    if (run_)
        run_->paused = paused;
}

void Timer::advanceAll(float dt)
{
    // Timers started by a callback wait for the next frame.
    const auto current = runs();
    // The copied list keeps each run alive through its own callback, and `ended` is read at each
    // turn because an earlier callback may have stopped a later timer.
    for (const auto& run : current)
        if (!run->ended && !run->paused)
            run->advance(dt);
    std::erase_if(runs(), [](const auto& run) { return run->ended; });
}

} // namespace eng
