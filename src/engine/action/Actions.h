// Timed changes of a node. An Action is a value that describes one; `Node::runAction` plays a copy, so the same
// Action can run on many nodes. Durations are in seconds.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;
class Step;

class Action {
public:
    using Factory = std::function<std::unique_ptr<Step>()>;

    Action(double duration, Factory factory);

    double duration() const { return duration_; }
    /// A fresh run of the action.
    std::unique_ptr<Step> instantiate() const;

private:
    double duration_;
    std::shared_ptr<const Factory> factory_;
};

namespace act {

/// Moves that run together add up, and survive a change of position.
Action moveTo(float duration, Vec2 position);
Action moveBy(float duration, Vec2 offset);
/// Along a cubic curve from the current position; the points of `bezierBy` are relative to it.
Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float x, float y);
Action scaleBy(float duration, float factor);
Action scaleBy(float duration, float x, float y);
/// The shorter way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
/// From the current opacity.
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action tintTo(float duration, Color3 color);
/// Hides and shows the node, and leaves it as it was.
Action blink(float duration, int times);
Action resizeTo(float duration, Size size);
Action tween(float duration, float from, float to, std::function<void(float)> apply);
/// Shows the pictures in turn on a sprite; a `rect` that is not empty is the part of each to show.
Action animate(const std::vector<std::string>& files, float secondsPerFrame, Rect rect = {});
Action delay(float duration);

Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node*)> callback);
/// Instant steps that follow it in a sequence still run.
Action removeSelf();
Action show();
Action hide();
Action place(Vec2 position);

Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);
template <class... More>
Action sequence(const Action& first, const More&... more)
{
    return sequence(std::vector<Action>{first, more...});
}
template <class... More>
Action spawn(const Action& first, const More&... more)
{
    return spawn(std::vector<Action>{first, more...});
}
Action repeat(const Action& action, int times);
Action forever(const Action& action);

/// By rate r: in is t^r, out is t^(1/r), in-out is two mirrored halves of in.
Action easeIn(const Action& action, float rate);
Action easeOut(const Action& action, float rate);
Action easeInOut(const Action& action, float rate);
Action easeSineIn(const Action& action);
Action easeSineOut(const Action& action);
Action easeSineInOut(const Action& action);

} // namespace act

} // namespace eng
