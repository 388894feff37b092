// The actions that change one thing about a node, over time or at once.
#include "engine/action/Actions.h"

#include "engine/action/Playback.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

Action::Action(double duration, Factory factory)
    : duration_(duration > 0 ? duration : 0), factory_(std::make_shared<const Factory>(std::move(factory)))
{
}

std::unique_ptr<Step> Action::instantiate() const
{
    return (*factory_)();
}

namespace {

/// Sets the node's state for a progress from 0 to 1.
using Apply = std::function<void(float)>;
/// Reads the node's state as the action begins.
using Begin = std::function<Apply(Node&)>;

class TweenStep : public Step {
public:
    TweenStep(double duration, Begin begin) : duration_(duration), begin_(std::move(begin)) {}

    void advance(Playback& playback, double elapsed) override
    {
        if (!apply_)
            apply_ = begin_(playback.node());
        apply_(elapsed < duration_ ? static_cast<float>(elapsed / duration_) : 1.f);
    }

private:
    double duration_;
    Begin begin_;
    Apply apply_;
};

Action over(float duration, const Begin& begin)
{
    return {duration, [=] { return std::make_unique<TweenStep>(duration, begin); }};
}

/// Exact at both ends.
template <class T>
T mix(T from, T to, float t)
{
    return t == 1 ? to : from + (to - from) * t;
}

std::uint8_t mixByte(int from, int to, float t)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(mix<float>(from, to, t)), 0L, 255L));
}

/// Follows a path of positions, carrying along whatever else has moved the node meanwhile.
Apply follow(Node& node, std::function<Vec2(float)> path)
{
    return [&node, path = std::move(path), last = node.getPosition(), drift = Vec2()](float t) mutable {
        drift += node.getPosition() - last;
        last = path(t) + drift;
        node.setPosition(last);
    };
}

Apply moveAlongLine(Node& node, Vec2 end)
{
    return follow(node, [start = node.getPosition(), end](float t) { return mix(start, end, t); });
}

Apply moveAlongCurve(Node& node, Vec2 control1, Vec2 control2, Vec2 end)
{
    return follow(node, [=, start = node.getPosition()](float t) {
        const float u = 1 - t;
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Apply scaleTowards(Node& node, Vec2 end)
{
    return [&node, start = Vec2(node.getScaleX(), node.getScaleY()), end](float t) {
        const Vec2 scale = mix(start, end, t);
        node.setScale(scale.x, scale.y);
    };
}

Apply turn(Node& node, float degrees)
{
    return [&node, start = node.getRotation(), degrees](float t) { node.setRotation(start + degrees * t); };
}

} // namespace

Action act::moveTo(float duration, Vec2 position)
{
    return over(duration, [=](Node& node) { return moveAlongLine(node, position); });
}

Action act::moveBy(float duration, Vec2 offset)
{
    return over(duration, [=](Node& node) { return moveAlongLine(node, node.getPosition() + offset); });
}

Action act::bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end)
{
    return over(duration, [=](Node& node) { return moveAlongCurve(node, control1, control2, end); });
}

Action act::bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end)
{
    return over(duration, [=](Node& node) {
        const Vec2 start = node.getPosition();
        return moveAlongCurve(node, start + control1, start + control2, start + end);
    });
}

Action act::scaleTo(float duration, float scale)
{
    return scaleTo(duration, scale, scale);
}

Action act::scaleTo(float duration, float x, float y)
{
    return over(duration, [=](Node& node) { return scaleTowards(node, {x, y}); });
}

Action act::scaleBy(float duration, float factor)
{
    return scaleBy(duration, factor, factor);
}

Action act::scaleBy(float duration, float x, float y)
{
    return over(duration, [=](Node& node) { return scaleTowards(node, {node.getScaleX() * x, node.getScaleY() * y}); });
}

Action act::rotateTo(float duration, float degrees)
{
    return over(duration, [=](Node& node) { return turn(node, std::remainder(degrees - node.getRotation(), 360.f)); });
}

Action act::rotateBy(float duration, float degrees)
{
    return over(duration, [=](Node& node) { return turn(node, degrees); });
}

Action act::fadeTo(float duration, int opacity)
{
    return over(duration, [=](Node& node) {
        return [&node, opacity, start = node.getOpacity()](float t) { node.setOpacity(mixByte(start, opacity, t)); };
    });
}

Action act::fadeIn(float duration)
{
    return fadeTo(duration, 255);
}

Action act::fadeOut(float duration)
{
    return fadeTo(duration, 0);
}

Action act::tintTo(float duration, Color3 color)
{
    return over(duration, [=](Node& node) {
        return [&node, color, start = node.getColor()](float t) {
            node.setColor({mixByte(start.r, color.r, t), mixByte(start.g, color.g, t), mixByte(start.b, color.b, t)});
        };
    });
}

Action act::blink(float duration, int times)
{
    return over(duration, [=](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float t) {
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

Action act::resizeTo(float duration, Size size)
{
    return over(duration, [=](Node& node) {
        return [&node, size, start = node.getContentSize()](float t) { node.setContentSize(mix(start, size, t)); };
    });
}

Action act::tween(float duration, float from, float to, std::function<void(float)> apply)
{
    return over(duration, [=](Node&) { return [=](float t) { apply(mix(from, to, t)); }; });
}

Action act::animate(const std::vector<std::string>& files, float secondsPerFrame, Rect rect)
{
    std::vector<Ref<Texture>> frames;
    for (const auto& file : files)
        if (Texture* texture = TextureCache::load(file))
            frames.emplace_back(texture);
    return over(secondsPerFrame * static_cast<float>(files.size()), [=](Node& node) {
        return [=, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            if (!sprite || frames.empty())
                return;
            const auto frame = static_cast<std::size_t>(t * static_cast<float>(frames.size()));
            sprite->setTexture(frames[std::min(frame, frames.size() - 1)].get());
            if (rect != Rect())
                sprite->setTextureRect(rect);
        };
    });
}

Action act::delay(float duration)
{
    return over(duration, [](Node&) { return [](float) {}; });
}

Action act::call(std::function<void()> callback)
{
    return callWithNode([callback = std::move(callback)](Node*) {
        if (callback)
            callback();
    });
}

Action act::callWithNode(std::function<void(Node*)> callback)
{
    return over(0,
                [callback = std::move(callback)](Node& node) { return [&node, callback](float) { callback(&node); }; });
}

Action act::removeSelf()
{
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action act::show()
{
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action act::hide()
{
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action act::place(Vec2 position)
{
    return callWithNode([=](Node* node) { node->setPosition(position); });
}

} // namespace eng
