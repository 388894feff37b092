// The actions that are made of other actions.
#include "engine/action/Actions.h"

#include "engine/action/Playback.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// One run of an inner action, which is finished exactly once.
class Run {
public:
    explicit Run(const Action& action) : step_(action.instantiate()), duration_(action.duration()) {}

    /// Whether the action has ended. Once the playback is stopped, only instant actions still run.
    bool advance(Playback& playback, double elapsed)
    {
        if (ended_ || (playback.isOver() && duration_ > 0))
            return ended_;
        ended_ = elapsed + kTimeTolerance >= duration_;
        step_->advance(playback, ended_ ? duration_ : std::max(elapsed, 0.0));
        return ended_;
    }

private:
    std::unique_ptr<Step> step_;
    double duration_;
    bool ended_ = false;
};

/// Plays a list of actions one after another, a number of rounds.
class SequenceStep : public Step {
public:
    SequenceStep(std::vector<Action> actions, double rounds)
        : actions_(std::move(actions)), remaining_(rounds * static_cast<double>(actions_.size()))
    {
    }

    void advance(Playback& playback, double elapsed) override
    {
        for (; remaining_ > 0; --remaining_) {
            const Action& action = actions_[index_];
            if (!current_)
                current_ = std::make_unique<Run>(action);
            if (!current_->advance(playback, elapsed - startedAt_))
                return;
            current_.reset();
            startedAt_ += action.duration();
            index_ = (index_ + 1) % actions_.size();
            // An endless repeat of an instant action runs it once a frame.
            if (remaining_ == kEndless && action.duration() == 0)
                return;
            if (index_ == 0 && playback.isOver())
                return;
        }
    }

private:
    std::vector<Action> actions_;
    double remaining_;
    std::unique_ptr<Run> current_;
    std::size_t index_ = 0;
    double startedAt_ = 0;
};

class SpawnStep : public Step {
public:
    explicit SpawnStep(const std::vector<Action>& actions) : runs_(actions.begin(), actions.end()) {}

    void advance(Playback& playback, double elapsed) override
    {
        for (Run& run : runs_)
            run.advance(playback, elapsed);
    }

private:
    std::vector<Run> runs_;
};

using Curve = std::function<double(double)>;

class EaseStep : public Step {
public:
    EaseStep(const Action& action, Curve curve)
        : step_(action.instantiate()), duration_(action.duration()), curve_(std::move(curve))
    {
    }

    void advance(Playback& playback, double elapsed) override
    {
        // Stays short of the end until the end, since a step must be given its whole duration only once.
        const double nearlyAll = std::max(duration_ - 2 * kTimeTolerance, 0.0);
        step_->advance(playback,
                       elapsed < duration_ ? std::min(duration_ * curve_(elapsed / duration_), nearlyAll) : duration_);
    }

private:
    std::unique_ptr<Step> step_;
    double duration_;
    Curve curve_;
};

Action ease(const Action& action, const Curve& curve)
{
    if (action.duration() == kEndless)
        return action;
    return {action.duration(), [=] { return std::make_unique<EaseStep>(action, curve); }};
}

} // namespace

Action act::sequence(std::vector<Action> actions)
{
    double duration = 0;
    for (const Action& action : actions)
        duration += action.duration();
    return {duration, [actions = std::move(actions)] { return std::make_unique<SequenceStep>(actions, 1); }};
}

Action act::spawn(std::vector<Action> actions)
{
    double duration = 0;
    for (const Action& action : actions)
        duration = std::max(duration, action.duration());
    return {duration, [actions = std::move(actions)] { return std::make_unique<SpawnStep>(actions); }};
}

Action act::repeat(const Action& action, int times)
{
    return {action.duration() * times, [=] { return std::make_unique<SequenceStep>(std::vector{action}, times); }};
}

Action act::forever(const Action& action)
{
    return {kEndless, [=] { return std::make_unique<SequenceStep>(std::vector{action}, kEndless); }};
}

Action act::easeIn(const Action& action, float rate)
{
    return ease(action, [=](double t) { return std::pow(t, rate); });
}

Action act::easeOut(const Action& action, float rate)
{
    return easeIn(action, 1 / rate);
}

Action act::easeInOut(const Action& action, float rate)
{
    return ease(action,
                [=](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action act::easeSineIn(const Action& action)
{
    return ease(action, [](double t) { return 1 - std::cos(t * kPi / 2); });
}

Action act::easeSineOut(const Action& action)
{
    return ease(action, [](double t) { return std::sin(t * kPi / 2); });
}

Action act::easeSineInOut(const Action& action)
{
    return ease(action, [](double t) { return (1 - std::cos(t * kPi)) / 2; });
}

} // namespace eng
