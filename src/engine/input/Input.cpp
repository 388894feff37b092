/*
 * Delivers touches, keys, typed text and named events to the listeners of the running scene, and
 * events also to listeners without a node. Each delivery walks a front-to-back snapshot and asks
 * every target again, just before its call, whether it still listens. `touchBegan` decides who
 * claims the finger, and the later touch functions speak to those claimants alone. The touch, the
 * claimants and the text focus live in one shared `State`, which handlers may change by calling
 * back into these functions.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

#include <utility>
#include <vector>

namespace eng {

namespace {

/// A listener with its node, which is kept while handlers run.
template <class Kind>
struct Target {
    Ref<Node> node;
    Ref<Kind> listener;

    // Asked before each call and not when collecting, since an earlier handler may have removed,
    // disabled or paused this target.
    bool listens() const { return listener->isEnabled() && node->isRunning() && !node->isPaused(); }
};

struct State {
    Touch touch;
    std::vector<Target<TouchListener>> claimants;
    std::vector<Ref<EventListener>> listenersWithoutNode;
    // Not owned: a sink has to give up the focus before it is destroyed.
    TextSink* textFocus = nullptr;
};

State& state()
{
    static auto* instance = new State;
    return *instance;
}

// Relies on children in rising z order, and walks them backwards. With children at -1, 0 and 2 the
// order is 2, 0, the node itself, then -1.
template <class Kind>
void collectFrontToBack(Node& node, std::vector<Target<Kind>>& targets)
{
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child)
        collectFrontToBack(*child->get(), targets);
    for (const auto& listener : node.getListeners())
        if (auto* match = dynamic_cast<Kind*>(listener.get()))
            targets.push_back({&node, match});
    for (; child != children.rend(); ++child)
        collectFrontToBack(*child->get(), targets);
}

/// A snapshot, so that handlers are free to change the tree and listeners added meanwhile hear nothing.
template <class Kind>
std::vector<Target<Kind>> frontToBack()
{
    std::vector<Target<Kind>> targets;
    if (Scene* scene = director().getRunningScene())
        collectFrontToBack(*scene, targets);
    return targets;
}

/// Takes the handler by value: it may replace itself while it runs.
template <class Handler, class... Args>
auto callCopy(Handler handler, const Args&... args)
{
    // An empty handler gives the default result, so a touch listener without `onBegan` answers
    // false and claims nothing.
    return handler ? handler(args...) : typename Handler::result_type();
}

using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

void tell(const std::vector<Target<TouchListener>>& claimants, TouchHandler handler)
{
    // A copy, so that all claimants see the same touch even if a handler starts another.
    const Touch touch = state().touch;
    for (const auto& claimant : claimants)
        if (claimant.listens())
            callCopy(claimant.listener.get()->*handler, touch);
}

void moveTouch(Vec2 location)
{
    state().touch.previous = std::exchange(state().touch.location, location);
}

} // namespace

// A touch still under way is cancelled first, so its claimants always hear an end. The text focus
// is cleared before the handlers run, which lets one of them take it again.
void Input::touchBegan(Vec2 location)
{
    touchCancelled();
    setTextFocus(nullptr);
    const Touch touch = state().touch = {location, location, location};
    for (const auto& target : frontToBack<TouchListener>()) {
        if (!target.listens() || !callCopy(target.listener->onBegan, touch))
            continue;
        state().claimants.push_back(target);
        if (target.listener->swallows)
            break;
    }
}

void Input::touchMoved(Vec2 location)
{
    moveTouch(location);
    // Moves go to a copy of the claimants, because a handler may cancel the touch and empty the
    // list. Ending and cancelling empty it beforehand, so a cancel from inside `onEnded` tells
    // nobody a second time.
    tell(std::vector(state().claimants), &TouchListener::onMoved);
}

void Input::touchEnded(Vec2 location)
{
    moveTouch(location);
    tell(std::exchange(state().claimants, {}), &TouchListener::onEnded);
}

void Input::touchCancelled()
{
    tell(std::exchange(state().claimants, {}), &TouchListener::onCancelled);
}

// Back reaches every listening key listener, as nothing here swallows it. Other keys are dropped
// when no sink has the focus.
void Input::key(Key key)
{
    if (key != Key::Back) {
        if (textFocus())
            textFocus()->editKey(key);
        return;
    }
    for (const auto& target : frontToBack<KeyListener>())
        if (target.listens())
            callCopy(target.listener->onReleased, key);
}

void Input::text(const std::string& typed)
{
    if (textFocus())
        textFocus()->insertText(typed);
}

TextSink* Input::textFocus()
{
    return state().textFocus;
}

// The new sink is in place before the old one hears of its loss. Setting the same sink again tells
// it nothing.
void Input::setTextFocus(TextSink* sink)
{
    if (TextSink* old = std::exchange(state().textFocus, sink); old && old != sink)
        old->focusLost();
}

void Events::dispatch(const std::string& event)
{
    for (const auto& target : frontToBack<EventListener>())
        if (target.listens() && target.listener->event == event)
            callCopy(target.listener->onEvent);
    // Copied because a callback may call `listen`, which erases from and adds to this list.
    for (const auto& listener : std::vector(state().listenersWithoutNode))
        if (listener->isEnabled() && listener->event == event)
            callCopy(listener->onEvent);
}

Listener* Events::listen(std::string event, std::function<void()> callback)
{
    auto* listener = make<EventListener>();
    listener->event = std::move(event);
    listener->onEvent = std::move(callback);
    // Removed listeners are swept out here and not in `remove`, which only sets a flag; until the
    // next `listen` the list still holds them.
    std::erase_if(state().listenersWithoutNode, [](const Listener* old) { return old->isRemoved(); });
    state().listenersWithoutNode.emplace_back(listener);
    return listener;
}

} // namespace eng
