// Listeners for touches, keys and named events. Nodes make their own (`Node::listenToTouches` and its kin).
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace eng {

/// Screen positions, in points.
struct Touch {
    Vec2 start;
    Vec2 previous;
    Vec2 location;
};

enum class Key { Back = 6, Backspace, Return, Paste };

class Listener : public Object {
public:
    /// Safe inside any handler, this listener's own included.
    void remove() { removed_ = true; }
    bool isRemoved() const { return removed_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_ && !removed_; }

private:
    bool enabled_ = true;
    bool removed_ = false;
};

class TouchListener : public Listener {
public:
    /// Returns whether to claim the touch; only a claimant gets the other three.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Whether a touch that this listener claims is kept from those behind it.
    bool swallows = false;
};

class KeyListener : public Listener {
public:
    std::function<void(Key)> onReleased;
};

class EventListener : public Listener {
public:
    std::string event;
    std::function<void()> onEvent;
};

namespace Events {

/// Calls the event's listeners at once: those of nodes on stage from front to back, then those without a node.
void dispatch(const std::string& event);
/// A listener without a node: it fires whichever scene runs, until it is removed.
Listener* listen(std::string event, std::function<void()> callback);

} // namespace Events

} // namespace eng
