/*
 * Draws the bar from stretchable pictures: a back, a frame and, between them, one or two fills
 * inside a clipping window. `init` builds them once; after that `setValue` turns a value into a
 * width and sets or tweens it, while `setWidth` stretches the pictures and then has them placed
 * anew. The fills begin `endMargin_` to the left of the window, so their first stretch is cut off
 * and an empty bar shows none of it.
 */
#include "frame/widgets/Bar.h"

#include "engine/scene/ClippingNode.h"
#include "frame/widgets/TweenContentSize.h"

#include <iterator>

using namespace eng;

namespace {

constexpr int kResizeTag = 1024;
constexpr float kSmallestRatio = 0.05f;

constexpr int kBackZ = -2;
constexpr int kFillZ = 1;
constexpr int kFrameZ = 2;

// In the order of `Color`, whose value is the index. `None` is 7, one past the end, so
// `hasPictures` turns it down.
constexpr const char* kColorNames[] = {"red", "green", "blue", "orange", "purple", "yellow", "grey"};

bool hasPictures(Bar::Color color)
{
    return static_cast<std::size_t>(color) < std::size(kColorNames);
}

NineSlice* createPicture(Bar::Color color, const std::string& part)
{
    // A main fill of `None` is drawn green. For the trailing colour `init` asks `hasPictures`
    // first, so there `None` means no trailing fill.
    const std::string name = kColorNames[static_cast<std::size_t>(hasPictures(color) ? color : Bar::Color::Green)];
    return NineSlice::create("bar_" + name + "_" + part + ".png");
}

void resizeWidth(Node* node, float width)
{
    if (node)
        node->setContentSize({width, node->getContentSize().height});
}

} // namespace

Bar* Bar::create(Color fill, float width, float maximum, Color trailing)
{
    return make<Bar>(fill, width, maximum, trailing);
}

bool Bar::init(Color fill, float width, float maximum, Color trailing)
{
    maximum_ = value_ = trailingValue_ = maximum;
    fill_ = createPicture(fill, "fill");
    trailingFill_ = hasPictures(trailing) ? createPicture(trailing, "fill") : nullptr;
    back_ = createPicture(fill, "back");
    frame_ = NineSlice::create("bar_frame.png");
    if (!fill_ || !back_ || !frame_)
        return false;

    setContentSize(frame_->getContentSize());
    // A quarter of the frame picture's own width, so it must be read before `setWidth` stretches
    // the frame and the bar.
    endMargin_ = getContentSize().width / 4;
    // Not taken from the fill, which starts empty when the maximum is 0.
    fillRange_ = width + endMargin_;
    addChild(back_, kBackZ);
    addChild(frame_, kFrameZ);

    auto* window = add(ClippingNode::create(Size(width - endMargin_, getContentSize().height)), Anchor::MiddleLeft,
                       at(0, 0.5f) + Vec2(endMargin_ / 4, 0), kFillZ);
    window->add(trailingFill_.get(), Anchor::MiddleLeft, at(0, 0.5f));
    window->add(fill_.get(), Anchor::MiddleLeft, at(0, 0.5f));

    setWidth(width);
    setValue(maximum);
    setValue(maximum, 0, true);
    return true;
}

void Bar::setValue(float value, float duration, bool trailing)
{
    NineSlice* fill = trailing ? trailingFill_ : fill_;
    // A trailing call on a bar without a trailing fill ends here and leaves `value_` as it was.
    if (!fill)
        return;
    value_ = value;
    if (trailing)
        trailingValue_ = value;

    float ratio = ratioOf(value);
    // With a maximum of 100, a value of 2 gives 0.02 and is drawn as 0.05. Zero stays zero, which
    // leaves only the hidden margin.
    if (ratio > 0 && ratio < kSmallestRatio)
        ratio = kSmallestRatio;
    const Size target{endMargin_ + ratio * fillRange_, fill_->getContentSize().height};

    // A tween still running would go on resizing the fill and override the new width.
    fill->stopActionByTag(kResizeTag);
    if (duration > 0)
        fill->runAction(TweenContentSize::create(duration, target), kResizeTag);
    else
        fill->setContentSize(target);
}

bool Bar::getDirty() const
{
    // Compares the widths of the moment, not the values, so it is also true while one fill is
    // still on its way to the other's width.
    return trailingFill_ && trailingFill_->getContentSize().width != fill_->getContentSize().width;
}

void Bar::setWidth(float width)
{
    const float fillWidth = endMargin_ + (width - endMargin_) * ratioOf(value_);
    resizeWidth(this, width);
    resizeWidth(frame_, width);
    resizeWidth(fill_, fillWidth);
    resizeWidth(trailingFill_, fillWidth);
    resizeWidth(back_, width - endMargin_);
    // Last, because the positions are worked out from the new sizes.
    adjustElementsPos();
}

void Bar::adjustElementsPos()
{
    const Size frame = frame_->getContentSize();
    frame_->setPosition(getContentSize().centre());
    back_->setPosition(frame.centre());
    fill_->setPosition(-endMargin_, frame.height / 2);
    if (trailingFill_)
        trailingFill_->setPosition(fill_->getPosition());
}
