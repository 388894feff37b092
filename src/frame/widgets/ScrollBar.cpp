/*
 * Turns a scroll view's offset into the height of a thumb. Size, anchor and position are copied
 * from the view once, at creation; after that the thumb moves only when `follow` is called.
 */
#include "frame/widgets/ScrollBar.h"

#include "engine/scene/DrawNode.h"
#include "frame/widgets/ScrollView.h"

using namespace eng;

namespace {

constexpr float kThumbWidth = 5;
constexpr float kThumbMargin = 2;

} // namespace

ScrollBar* ScrollBar::create(const uix::ScrollView* view, float width, float thumbHeight)
{
    return make<ScrollBar>(view, width, thumbHeight);
}

bool ScrollBar::init(const uix::ScrollView* view, float width, float thumbHeight)
{
    setContentSize({width, view->getViewSize().height});
    setAnchorPoint(view->getAnchorPoint());
    setPosition(view->getPosition());

    auto* window = DrawNode::create();
    window->drawRect({{}, getContentSize()}, Colors::Clear);
    setStencil(window);

    scrollThumb = add(NineSlice::create("meter_bosshp_inactive.png", Size(kThumbWidth, thumbHeight)), Anchor::TopRight,
                      at(1, 1) - Vec2(kThumbMargin, 0));
    return scrollThumb != nullptr;
}

void ScrollBar::follow(const uix::ScrollView* view)
{
    const float top = view->minContainerOffset().y;
    // With a view of 200 and content of 500, `top` is -300: offset -300 gives 1, the top, and
    // offset 0 gives 0, the end. Content that fits would divide by zero or turn the sign.
    const float fromEnd = top < 0 ? view->getContentOffset().y / top : 1;
    const float thumbHeight = scrollThumb->getContentSize().height;
    // The thumb hangs from its top edge, so its lowest place is its own height.
    scrollThumb->setPositionY(thumbHeight + fromEnd * (getContentSize().height - thumbHeight));
}
