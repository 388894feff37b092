/*
 * Fits a scroll view into the height that the header, ticker, sub-header and footer leave free,
 * and slides it in and out in place of the plain content layer. Adding content first discards the
 * previous view and its touch cover, while the scroll bar survives and is pointed at the new view.
 * Scrolling reports back through the delegate call, which keeps the bar in step.
 */
#include "frame/menu/MenuScrollScene.h"

#include "frame/menu/Header.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

/// The room above and below the sub-header together.
constexpr float kSubHeaderMargins = 20;
constexpr float kFooterGap = 2;
// With the header at 100 the cover lies at 90. That, like the 50 used without a header, is below
// the sub-header's 95, so the sub-header's buttons stay in front.
constexpr int kCoverBelowHeader = 10;
constexpr int kCoverZWithoutHeader = 50;

} // namespace

MenuScrollScene* MenuScrollScene::create()
{
    return make<MenuScrollScene>();
}

Scene* MenuScrollScene::createScene()
{
    return sceneOf(create(), Screen::Unknown);
}

void MenuScrollScene::addScrollView(Layer* content)
{
    removeScrollView();
    // Heights are read once, here: with a header of 60 and a sub-header of 38, `top` is 60 + 38 +
    // 20 = 118. A part added or resized later does not move the list.
    const float top = headerHeight() + telopHeight() + (subHeader ? subHeaderHeight() + kSubHeaderMargins : 0);
    const float room = getContentSize().height - top - footerHeight();
    addTopCover(top);

    scrollView = add(uix::ScrollView::createVertical({getContentSize().width, room - kFooterGap}, content),
                     Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, top));
    scrollView->setContentOffset({0, room - content->getContentSize().height});
    scrollView->setDelegate(this);
    if (scrollBar)
        scrollBar->follow(scrollView);
}

void MenuScrollScene::addTopCover(float height)
{
    topCover = add(Node::create({getContentSize().width, height}), Anchor::TopMiddle, at(0.5f, 1),
                   header ? header->getZOrder() - kCoverBelowHeader : kCoverZWithoutHeader);
    swallowTouches(topCover);
}

void MenuScrollScene::removeScrollView()
{
    if (scrollView)
        scrollView->removeAllChildren();
    removeChild(scrollView);
    removeChild(topCover);
    // Null tells getScrollOffset and enableScrollBar that there is no list.
    scrollView = nullptr;
    topCover = nullptr;
}

float MenuScrollScene::getScrollOffset() const
{
    if (!scrollView)
        return 0;
    // For a view of 310 and content of 1000, the offset at the top is -690, so an offset of -600
    // means 90 scrolled.
    return scrollView->getContentOffset().y - (scrollView->getViewSize().height - scrollView->getContentSize().height);
}

void MenuScrollScene::enableScrollBar(bool enable, int width, int height)
{
    if (!enable) {
        removeChild(scrollBar);
        // Needed before the bar can be made again with another size, as enabling keeps an existing
        // one.
        scrollBar = nullptr;
    } else if (!scrollBar && scrollView) {
        // Needs a list to follow, so enabling the bar before addScrollView has no effect.
        scrollBar = ScrollBar::create(scrollView, static_cast<float>(width), static_cast<float>(height));
        addChild(scrollBar);
    }
}

void MenuScrollScene::scrollViewDidScroll(uix::ScrollView* view)
{
    if (scrollBar)
        scrollBar->follow(view);
}

void MenuScrollScene::fadeInElements()
{
    // The base would slide fluidLayer, but here the content moves with the scroll view that holds
    // it.
    slideIn(subHeader, 0, kSubHeaderSlideInTime);
    slideListIn(getContentSize().width);
}

void MenuScrollScene::fadeBackElements()
{
    stopSlides(subHeader);
    slideIn(subHeader, getContentSize().width, kSubHeaderSlideInTime);
    slideListIn(0);
}

void MenuScrollScene::fadeOutElements()
{
    slideListOut(1);
}

void MenuScrollScene::fadePopElements()
{
    slideListOut(-1);
}

void MenuScrollScene::slideListIn(float fromX)
{
    for (Node* part : std::initializer_list<Node*>{scrollView, scrollBar}) {
        // Ends a slide left from before, so that the list makes one move however often this is
        // called.
        stopSlides(part);
        slideIn(part, fromX);
    }
}

void MenuScrollScene::slideListOut(float direction)
{
    if (subHeader)
        runFadeOutAction(subHeader, {direction * subHeader->getContentSize().width, 0}, kSlideTime);
    // For direction 1 in a width of 320 the list moves by -160 while the sub-header goes right.
    const Vec2 away{-direction * getContentSize().width / 2, 0};
    runFadeOutAction(scrollView, away, kSlideTime);
    runFadeOutAction(scrollBar, away, kSlideTime);
}
