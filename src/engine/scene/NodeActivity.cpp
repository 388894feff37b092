// The part of Node that runs over time: its actions, timers and listeners.
#include "engine/scene/Node.h"

#include "engine/action/Actions.h"
#include "engine/action/Playback.h"
#include "engine/core/Timer.h"
#include "engine/input/Listener.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

// Shares the map with the named timers, so unscheduleAll also ends the calls to update.
const std::string kUpdateTimer = "(update)";

// Finished playbacks stay in the list until the next runAction, so a matching tag alone does not
// mean that an action is playing.
auto playingWithTag(int tag)
{
    return [tag](const std::shared_ptr<Playback>& playback) { return !playback->isOver() && playback->tag() == tag; };
}

} // namespace

// Each timer holds its own paused state and has to be told. Timers made later copy the flag in
// timerNamed.
void Node::setPaused(bool paused)
{
    paused_ = paused;
    for (const auto& [name, timer] : timers_)
        timer->setPaused(paused);
}

void Node::runAction(const Action& action, int tag)
{
    // Drops what has finished or been stopped, so the list does not grow with each action run.
    std::erase_if(actions_, [](const auto& playback) { return playback->isOver(); });
    actions_.push_back(Playback::start(*this, action, tag));
}

void Node::after(float seconds, std::function<void()> callback, int tag)
{
    // Being an ordinary action, the wait counts in getActionCount and can be stopped by its tag.
    runAction(act::sequence(act::delay(seconds), act::call(std::move(callback))), tag);
}

bool Node::hasAction(int tag) const
{
    return std::ranges::any_of(actions_, playingWithTag(tag));
}

int Node::getActionCount() const
{
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& playback) { return !playback->isOver(); }));
}

void Node::stopActionByTag(int tag)
{
    // The stopped playback stays in the list but counts as over, so a second call with the same
    // tag reaches the next match.
    if (const auto found = std::ranges::find_if(actions_, playingWithTag(tag)); found != actions_.end())
        (*found)->stop();
}

void Node::stopAllActions()
{
    // The member list is emptied before anything is stopped, so whatever a stop sets off can
    // change it without upsetting this loop.
    for (const auto& playback : std::exchange(actions_, {}))
        playback->stop();
}

// Finds the timer or makes one on first use. A new timer takes over the paused state, so one
// scheduled off stage waits until onEnter resumes the node.
Timer& Node::timerNamed(const std::string& name)
{
    auto& timer = timers_[name];
    if (!timer) {
        timer = std::make_unique<Timer>();
        timer->setPaused(paused_);
    }
    return *timer;
}

void Node::scheduleUpdate()
{
    // A repeated call leaves the running timer alone rather than starting it afresh.
    if (!isScheduled(kUpdateTimer))
        schedule(kUpdateTimer, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    unschedule(kUpdateTimer);
}

void Node::schedule(const std::string& name, float interval, std::function<void(float)> callback)
{
    timerNamed(name).repeat(interval, whileAlive(this, std::move(callback)));
}

void Node::scheduleOnce(const std::string& name, float delay, std::function<void()> callback)
{
    timerNamed(name).once(delay, whileAlive(this, std::move(callback)));
}

bool Node::isScheduled(const std::string& name) const
{
    const auto found = timers_.find(name);
    // An entry stays in the map until it is unscheduled, even after a single-shot timer has fired,
    // so the timer itself is asked.
    return found != timers_.end() && found->second->isRunning();
}

void Node::unschedule(const std::string& name)
{
    timers_.erase(name);
}

void Node::unscheduleAll()
{
    timers_.clear();
}

void Node::addListener(Listener* listener)
{
    // Listeners that were removed through their own handle are still in the list, and are cleared
    // out when the next one is added.
    std::erase_if(listeners_, [](const Listener* old) { return old->isRemoved(); });
    listeners_.emplace_back(listener);
}

TouchListener* Node::listenToTouches(bool swallow)
{
    auto* listener = make<TouchListener>();
    listener->swallows = swallow;
    addListener(listener);
    return listener;
}

Listener* Node::listenToKeys(std::function<void(Key)> onReleased)
{
    auto* listener = make<KeyListener>();
    listener->onReleased = std::move(onReleased);
    addListener(listener);
    return listener;
}

Listener* Node::listenTo(std::string event, std::function<void()> callback)
{
    auto* listener = make<EventListener>();
    listener->event = std::move(event);
    listener->onEvent = std::move(callback);
    addListener(listener);
    return listener;
}

void Node::removeAllListeners()
{
    // As in stopAllActions, the list is emptied first, and each listener is told because callers
    // may still hold it.
    for (const auto& listener : std::exchange(listeners_, {}))
        listener->remove();
}

} // namespace eng
