// The running side of actions: a Step is one action's state, and a Playback plays a tree of steps on a node.
#pragma once

#include <memory>

namespace eng {

class Action;
class Node;
class Playback;

class Step {
public:
    virtual ~Step() = default;

    /// Brings the node to where it is `elapsed` seconds into the action. The last call passes the whole duration.
    virtual void advance(Playback& playback, double elapsed) = 0;
};

class Playback {
public:
    static std::shared_ptr<Playback> start(Node& node, const Action& action, int tag);
    /// Moves on every action of a node that is not paused, in the order they were started.
    static void advanceAll(float dt);

    Playback(Node& node, const Action& action, int tag);

    Node& node() const { return node_; }
    int tag() const { return tag_; }
    bool isOver() const { return over_; }
    void stop() { over_ = true; }

private:
    void advance(float dt);

    // Safe while the playback is not over: a node stops its actions when it goes.
    Node& node_;
    std::unique_ptr<Step> step_;
    double duration_;
    double elapsed_ = 0;
    int tag_;
    bool over_ = false;
};

/// Sixty frames of 1/60 s must make a second despite rounding.
inline constexpr double kTimeTolerance = 1e-5;

} // namespace eng
