/*
 * Keeps a clipped, scrolling list and shares touches between it and the owner's scroll view.
 * Entering the stage runs reloadList, which makes the rows, sizes a new content layer, wraps it in
 * a scroll view and fits the backing to that. Each scroll report switches the owner's touches off
 * and restarts a short timer that switches them on again. Having no rows is a normal state, in
 * which scrollView and listClip are null.
 */
#include "frame/menu/SubScrollListView.h"

#include "frame/widgets/RowStack.h"

using namespace eng;

namespace {

constexpr float kRowGap = 5;
constexpr float kBackingMargins = 16;
constexpr float kScrollBarInset = 4;
constexpr int kScrollBarZ = 1;
constexpr int kReleaseOwnerTag = 120;
constexpr float kReleaseOwnerDelay = 0.2f;

} // namespace

SubScrollListView* SubScrollListView::create(MenuScrollScene* owner, Size viewSize)
{
    return make<SubScrollListView>(owner, viewSize);
}

bool SubScrollListView::init(MenuScrollScene* owner, Size size)
{
    ownerScene = owner;
    viewSize = size;
    setContentSize(size);
    // reloadList empties and detaches listContent before replacing it, so one must exist from the
    // start.
    listContent = FluidLayer::create();
    addChild(listContent);
    listBacking = add(NineSlice::create("cell_backing.png"), Anchor::TopMiddle, at(0.5f, 1));
    return listBacking != nullptr;
}

void SubScrollListView::onEnter()
{
    Node::onEnter();
    reloadList();
}

// Without a pending release the owner's touch setting is left alone.
void SubScrollListView::onExit()
{
    // If this node is being removed, its pending release would never run.
    if (hasAction(kReleaseOwnerTag))
        enableOwnerScrolling(true);
    Node::onExit();
}

void SubScrollListView::reloadList()
{
    listContent->removeAllChildren();
    listContent->removeFromParent();
    listContent = FluidLayer::create();
    rows = makeRows(numberOfRows(), [this](int index) { return cellForIndex(index); });
    listBacking->setVisible(!rows.empty());
    if (rows.empty())
        return removeScrollView();

    listContent->setContentSize({viewSize.width, kRowGap + stackedHeight(rows, kRowGap)});
    stackDownwards(listContent, rows, kRowGap, kRowGap);
    // An override of addScrollView must set scrollView, because the backing copies its anchor and
    // position next.
    addScrollView(listContent);
    listBacking->setAnchorPoint(scrollView->getAnchorPoint());
    listBacking->setPosition(scrollView->getPosition());
    // The first row sets the width: a row 240 wide gives a backing of 256.
    listBacking->setContentSize({rows.front()->getContentSize().width + kBackingMargins, viewSize.height});
}

void SubScrollListView::addScrollView(Layer* content)
{
    removeScrollView();
    listClip = add(ClippingNode::create(getContentSize()), Anchor::Middle, centred);
    scrollView =
        listClip->add(uix::ScrollView::createVertical(viewSize, content), Anchor::TopMiddle, viewSize.at(0.5f, 1));
    scrollView->setDelegate(this);
}

void SubScrollListView::removeScrollView()
{
    if (scrollView)
        scrollView->removeAllChildren();
    removeChild(listClip);
    scrollView = nullptr;
    listClip = nullptr;
}

void SubScrollListView::enableScrollBar(bool enable, int width, int height)
{
    if (!enable) {
        removeChild(scrollBar);
        scrollBar = nullptr;
    } else if (!scrollBar && scrollView) {
        // With a scroll view 200 wide centred on x = 100, the bar goes to 100 + 100 - 4 = 196.
        const Vec2 rightEdge = scrollView->getPosition() + Vec2(scrollView->getViewSize().width / 2, 0);
        scrollBar = add(ScrollBar::create(scrollView, static_cast<float>(width), static_cast<float>(height)),
                        scrollView->getAnchorPoint(), rightEdge - Vec2(kScrollBarInset, 0), kScrollBarZ);
    }
}

void SubScrollListView::scrollViewDidScroll(uix::ScrollView* view)
{
    if (scrollBar)
        scrollBar->follow(view);
    enableOwnerScrolling(false);
    // Only the last report counts: reports at 0, 0.1 and 0.15 seconds release the owner at 0.35.
    stopActionByTag(kReleaseOwnerTag);
    after(
        kReleaseOwnerDelay, [this] { enableOwnerScrolling(true); }, kReleaseOwnerTag);
}

void SubScrollListView::enableOwnerScrolling(bool enable)
{
    if (ownerScene && ownerScene->getScrollView())
        ownerScene->getScrollView()->setTouchEnabled(enable);
}
