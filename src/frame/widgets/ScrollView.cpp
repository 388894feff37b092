/*
 * Moves a container node behind a fixed window and tells the delegate about it. Immediate moves go
 * through `setContentOffset`, which places the container and reports at once; animated ones run an
 * action on the container while a timer does the reporting. The range is worked out on demand from
 * the view size, the content size and the scale, so a resize needs no refresh; only the insets for
 * coasting are stored.
 */
#include "frame/widgets/ScrollView.h"

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "frame/AppEvents.h"

#include <algorithm>

using namespace eng;

namespace uix {

namespace {

constexpr Size kDefaultViewSize{200, 200};
constexpr float kAnimationSeconds = 0.15f;
/// In view sizes.
constexpr float kInsetRatio = 0.2f;
constexpr float kMinScale = 1;
constexpr float kMaxScale = 1;

constexpr int kAnimatedScrollTag = 7001;
constexpr const char* kAnimatedScrollTimer = "animatedScroll";

} // namespace

ScrollView* ScrollView::create()
{
    return make<ScrollView>();
}

ScrollView* ScrollView::create(Size viewSize, Node* container)
{
    // Built by hand, so `init` does not run and the view does not listen for the app's background
    // events.
    auto* view = new ScrollView;
    view->keepForFrame();
    return view->initWithViewSize(viewSize, container) ? view : nullptr;
}

ScrollView* ScrollView::createVertical(Size viewSize, Node* content)
{
    auto* view = create();
    view->setDirection(Direction::Vertical);
    view->setContainer(content);
    view->setViewSize(viewSize);
    // Comes last, because the top offset depends on both the content and the view size.
    view->setContentOffset({0, view->minContainerOffset().y});
    return view;
}

bool ScrollView::init()
{
    listenTo(kEventComeToBackground, [this] { cancelDrag(); });
    listenTo(kEventComeToForeground, [this] {
        relocateContainer(true);
        setTouchEnabled(true);
    });
    return initWithViewSize(kDefaultViewSize, nullptr);
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container)
{
    // There has to be a container from here on: the offset, the zoom and the range all use it
    // unchecked.
    setContainer(container ? container : Node::create());
    container_->setPosition(0, 0);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

bool ScrollView::clipsAway(const Node* node, Vec2 world)
{
    // Starts at the parent, so a scroll view is not tested against its own window. The walk goes
    // on to the root because scroll views can be nested, and any one of them may hide the point.
    for (const Node* above = node->getParent(); above; above = above->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(above);
        if (view && view->clipping_ && !view->getViewRect().contains(world))
            return true;
    }
    return false;
}

void ScrollView::setContainer(Node* container)
{
    if (!container)
        return;
    removeAllChildren();
    // Stored before it is added: `attachChild` compares the child with `container_`, and would
    // otherwise try to put the new container inside the old one.
    container_ = container;
    container->setIgnoresAnchorForPosition(false);
    container->setAnchorPoint(Anchor::BottomLeft);
    addChild(container);
}

void ScrollView::attachChild(Node* child, int z)
{
    if (child == container_)
        Layer::attachChild(child, z);
    else
        container_->addChild(child, z);
}

void ScrollView::setContentSize(Size size)
{
    if (container_)
        container_->setContentSize(size);
}

Size ScrollView::getContentSize() const
{
    return container_ ? container_->getContentSize() : Size();
}

void ScrollView::setViewSize(Size size)
{
    // Calls the base class by name, since the override here resizes the container instead of the
    // window.
    Layer::setContentSize(size);
}

Rect ScrollView::getViewRect() const
{
    return getWorldTransform().apply(Rect({}, getViewSize()));
}

bool ScrollView::isNodeVisible(const Node* node) const
{
    const float scale = getZoomScale();
    // The window in the container's own coordinates: at offset -300 and scale 1, a view 200 high
    // covers 300 to 500. The node must be a direct child, as its bounding box is measured in its
    // parent.
    return Rect(-getContentOffset() / scale, getViewSize() / scale).intersects(node->getBoundingBox());
}

Vec2 ScrollView::minContainerOffset() const
{
    // The offset at which the container's top right corner meets the view's. Content 500 high in a
    // view of 200 gives -300; content 120 high gives 80, above the maximum of 0.
    const Size content = getContentSize();
    return {getViewSize().width - content.width * container_->getScaleX(),
            getViewSize().height - content.height * container_->getScaleY()};
}

void ScrollView::updateInset()
{
    // A view 200 high gives an inset of 40, so a range of -300 to 0 becomes -340 to 40.
    const Vec2 inset = getViewSize().at(kInsetRatio, kInsetRatio);
    maxInset_ = maxContainerOffset() + inset;
    minInset_ = minContainerOffset() - inset;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (animated)
        return setContentOffsetInDuration(offset, kAnimationSeconds);
    // Only an immediate move is limited here; an animated one has already left with its target as
    // given.
    if (!bounceable_) {
        const Vec2 min = minContainerOffset();
        const Vec2 max = maxContainerOffset();
        offset = {std::max(min.x, std::min(max.x, offset.x)), std::max(min.y, std::min(max.y, offset.y))};
    }
    container_->setPosition(offset);
    notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration)
{
    // Two moves at once would add up and miss both targets.
    container_->stopActionByTag(kAnimatedScrollTag);
    container_->runAction(act::sequence(act::moveTo(duration, offset), act::call([this] { stoppedAnimatedScroll(); })),
                          kAnimatedScrollTag);
    // The action moves the container without passing through `setContentOffset`, so this timer
    // reports the offset every frame until the action ends.
    schedule(kAnimatedScrollTimer, 0, [this](float) { performedAnimatedScroll(); });
}

void ScrollView::performedAnimatedScroll()
{
    // A drag reports its own moves, so the timer gives way to it.
    if (dragging_)
        unschedule(kAnimatedScrollTimer);
    else
        notifyScrolled();
}

void ScrollView::stoppedAnimatedScroll()
{
    unschedule(kAnimatedScrollTimer);
    notifyScrolled();
}

void ScrollView::notifyScrolled()
{
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

void ScrollView::relocateContainer(bool animated)
{
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    Vec2 offset = getContentOffset();
    // For content smaller than the view the minimum exceeds the maximum, and the outer call
    // decides: x ends at the maximum, 0, and y at the minimum, such as 80. That is why the two
    // lines nest differently, and why `std::clamp`, which needs ordered limits, will not do.
    if (direction_ != Direction::Vertical)
        offset.x = std::min(std::max(offset.x, min.x), max.x);
    if (direction_ != Direction::Horizontal)
        offset.y = std::max(std::min(offset.y, max.y), min.y);
    // Without a change there is no animation and no notice to the delegate.
    if (offset != getContentOffset())
        setContentOffset(offset, animated);
}

void ScrollView::setZoomScale(float scale, bool animated)
{
    if (animated)
        return setZoomScaleInDuration(scale, kAnimationSeconds);
    if (scale == getZoomScale())
        return;

    // Keeps the point in the middle of the view where it is. The container scales about its bottom
    // left corner, so that point slides away; `shift` is the way back, and is added to the offset.
    const Vec2 centre = convertToWorldSpace(getViewSize().centre());
    const Vec2 pivot = container_->convertToNodeSpace(centre);
    container_->setScale(std::clamp(scale, kMinScale, kMaxScale));
    const Vec2 shift = centre - container_->convertToWorldSpace(pivot);
    // The delegate hears of the zoom before the offset is corrected, and of the scroll after it.
    if (delegate_)
        delegate_->scrollViewDidZoom(this);
    setContentOffset(getContentOffset() + shift);
}

void ScrollView::setZoomScaleInDuration(float scale, float duration)
{
    // Each step of the tween is an immediate zoom, so the middle is held throughout and not just
    // at the end.
    if (duration > 0 && scale != getZoomScale())
        runAction(act::tween(duration, getZoomScale(), scale, [this](float value) { updateTweenAction(value); }));
    else
        setZoomScale(scale);
}

void ScrollView::updateTweenAction(float scale)
{
    setZoomScale(scale);
}

void ScrollView::pause(Object*)
{
    container_->pause();
    for (const auto& child : container_->getChildren())
        child->pause();
}

void ScrollView::resume(Object*)
{
    for (const auto& child : container_->getChildren())
        child->resume();
    container_->resume();
}

void ScrollView::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!clipping_ || !isVisible())
        return Layer::visit(renderer, parentToWorld);
    // Measured from the view size, as `getContentSize` would give the container's. The scissor
    // encloses the whole visit, so it applies to everything below the layer.
    const Rect window = (parentToWorld * getTransform()).apply(Rect({}, getViewSize()));
    renderer.withScissor(window, [&] { Layer::visit(renderer, parentToWorld); });
}

} // namespace uix
