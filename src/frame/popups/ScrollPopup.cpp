/*
 * Rebuilds a scrolling list between a popup's title and button. reloadList makes the rows, sizes a
 * new content layer to them, stacks them in either direction and passes the layer to
 * addScrollView, which works out the window and replaces the former scroll view. The popup's size,
 * titleLabel and button are read on the way, so they must be settled first, and a later change to
 * them needs another reloadList.
 */
#include "frame/popups/ScrollPopup.h"

#include "engine/core/Text.h"
#include "engine/scene/NineSlice.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/RowStack.h"

using namespace eng;

namespace {

constexpr float kRowGap = 5;

} // namespace

ScrollPopup* ScrollPopup::create()
{
    return make<ScrollPopup>();
}

bool ScrollPopup::init()
{
    if (!Popup::init())
        return false;

    // A first, empty layer, as reloadList detaches listContent without checking for one.
    listContent = FluidLayer::create();
    Util::log(format("----------- before adding content: %d, reference count: %d",
                     static_cast<int>(getChildren().size()), listContent->referenceCount()),
              false);
    addChild(listContent);
    Util::log(format("----------- after adding content: %d, reference count: %d",
                     static_cast<int>(getChildren().size()), listContent->referenceCount()),
              false);

    listBacking = NineSlice::create("cell_backing.png");
    if (!listBacking)
        return false;
    // It has no place until there is a list.
    listBacking->setVisible(false);
    addChild(listBacking);
    return true;
}

void ScrollPopup::reloadList()
{
    if (scrollView)
        Util::log("------------- remove content is called", false);
    listContent->removeAllChildren();
    listContent->removeFromParent();

    const auto [width, height] = getContentSize();
    listContent = FluidLayer::create();
    listContent->setAnchorPoint(Anchor::TopMiddle);
    listContent->setPosition(width / 2, titleLabel ? bottomOf(titleLabel) : height);

    const Rows rows = makeRows(numberOfRows(), [this](int index) { return cellForIndex(index); });
    if (rows.empty())
        return removeScrollView();

    listContent->setContentSize({width, kRowGap + stackedHeight(rows, kRowGap)});
    if (reverseDisplayOrder())
        stackUpwards(listContent, rows, kRowGap);
    else
        stackDownwards(listContent, rows, kRowGap, kRowGap);
    addScrollView(listContent);
    listBacking->setVisible(true);
    // An override of addScrollView must have set scrollView by now.
    listBacking->setAnchorPoint(scrollView->getAnchorPoint());
    listBacking->setPosition(scrollView->getPosition());
    // A first row 240 wide gives a backing of 260; later rows are not measured.
    listBacking->setContentSize({2 * gap + rows.front()->getContentSize().width, scrollView->getViewSize().height});
}

void ScrollPopup::addScrollView(Layer* content)
{
    removeScrollView();
    const auto [width, height] = getContentSize();
    // In a popup 200 high, a title of 20 and a button of 30 reserve 40 and 60, which leaves a room
    // of 100 and a window 98 high with its top at 160. Where there is no title or no button, that
    // reserve is 0.
    const float topReserve = titleLabel ? titleLabel->getContentSize().height + topMargin + gap - 5 : 0;
    const float bottomReserve = button ? button->getContentSize().height + topMargin + gap + 5 : 0;
    const float room = height - topReserve - bottomReserve;

    scrollView = uix::ScrollView::createVertical({width, room - 2}, content);
    // Content 300 high in a room of 100 gets an offset of -200, which brings its top end into
    // view. The delegate is set afterwards, so it hears nothing of this move.
    scrollView->setContentOffset({0, room - content->getContentSize().height});
    scrollView->setDelegate(this);
    add(scrollView.get(), Anchor::TopMiddle, {width / 2, height - topReserve});
}

void ScrollPopup::removeScrollView()
{
    if (!scrollView)
        return;
    scrollView->removeAllChildren();
    scrollView->removeFromParent();
    scrollView = nullptr;
}
