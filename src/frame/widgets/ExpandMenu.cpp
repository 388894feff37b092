/*
 * Unfolds a sub panel by scaling its container from zero height, with the top edge held in place.
 * `setupMenu` builds the info panel first, because the container's margin, padding and width are
 * measured from it. A tap goes to `open` or `close`, which set `open_`, start the fold, call the
 * handler and then pulse the info panel. `setExpandedHeight` later resizes the container and
 * decides whether the sub panel sits in it directly or inside a scroll view.
 */
#include "frame/widgets/ExpandMenu.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"

using namespace eng;

namespace {

constexpr int kBackingZ = -1;
constexpr int kInfoPanelZ = 10;
constexpr int kFoldTag = 1;
constexpr int kGap = 5;
constexpr float kExtraWidth = 15;
constexpr float kInfoPanelSwell = 1.1f;

} // namespace

ExpandMenu* ExpandMenu::create()
{
    return make<ExpandMenu>();
}

bool ExpandMenu::init()
{
    setupMenu();
    return true;
}

void ExpandMenu::setupMenu()
{
    infoPanel_ = createInfoPanel();
    setAnchorPoint(Anchor::Middle);
    setContentSize(infoPanel_->getContentSize());
    add(infoPanel_.get(), Anchor::Middle, centred, kInfoPanelZ);

    subPanel_ = createSubPanel();
    // With the default panels, 60 high each, the padding is 60 - 30 + 5 = 35 and the room is 275
    // by 95.
    const Size room{getContentSize().width + kExtraWidth,
                    getSubContainerTopPadding() + subPanel_->getContentSize().height};
    subContainer_ = add(Node::create(room), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, getSubContainerTopMargin()));
    // Folded flat and hidden until `open`; the top anchor makes it grow downwards.
    subContainer_->setScale(1, 0);
    subContainer_->setVisible(false);
    subContainer_->add(subPanel_.get(), Anchor::TopMiddle, subPanelTop());

    setupBacking();
    setupButton();
}

void ExpandMenu::setupBacking()
{
    backing_ = subContainer_->add(NineSlice::create("cell_backing.png"), Anchor::Middle, centred, kBackingZ);
    fitBacking();
}

void ExpandMenu::fitBacking()
{
    // Without a backing there is nothing to fit, so `setExpandedHeight` can call this either way.
    if (!backing_)
        return;
    backing_->setContentSize(subContainer_->getContentSize());
    backing_->setPosition(subContainer_->getContentSize().centre());
}

void ExpandMenu::setupButton()
{
    Util::addTouch(
        infoPanel_, [this] { open_ ? close() : open(); }, nullptr);
}

Node* ExpandMenu::createInfoPanel()
{
    Util::log("------ over write info panel", false);
    return NineSlice::create("window_frame.png", Size(260, 60));
}

Node* ExpandMenu::createSubPanel()
{
    Util::log("------ over write sub panel", false);
    return Node::create({250, 60});
}

// The container starts behind the info panel, at the margin below its top. The padding covers the
// rest of that panel plus a gap, so the sub panel begins `kGap` below it. The result is cut to a
// whole number.
int ExpandMenu::getSubContainerTopPadding() const
{
    const float infoHeight = infoPanel_ ? infoPanel_->getContentSize().height : 0;
    return static_cast<int>(infoHeight - getSubContainerTopMargin() + kGap);
}

float ExpandMenu::getSubContainerTopMargin() const
{
    return infoPanel_ ? infoPanel_->getContentSize().height / 2 : 0;
}

Place ExpandMenu::subPanelTop() const
{
    return at(0.5f, 1) - Vec2(0, getSubContainerTopPadding());
}

// The part of the container below the info panel's lower half-line is not all new room: for a
// container of 95 and an info panel of 60 the cell grows by 95 - 30 = 65.
float ExpandMenu::getExpandHeight() const
{
    return subContainer_->getContentSize().height - infoPanel_->getContentSize().height / 2;
}

void ExpandMenu::open()
{
    open_ = true;
    // A fold still under way would hide the panel again when it ends.
    subContainer_->stopActionByTag(kFoldTag);
    subContainer_->setVisible(true);
    subContainer_->runAction(act::scaleTo(kExpandTime, 1, 1), kFoldTag);
    if (const auto handler = onOpen_)
        handler();
    playInfoPanelAnimation();
}

void ExpandMenu::close()
{
    open_ = false;
    subContainer_->stopActionByTag(kFoldTag);
    // Hiding comes last in the sequence, so the panel stays visible while it folds. The shared tag
    // lets `open` stop both steps.
    subContainer_->runAction(act::sequence(act::scaleTo(kExpandTime, 1, 0), act::hide()), kFoldTag);
    if (const auto handler = onClose_)
        handler();
    playInfoPanelAnimation();
}

void ExpandMenu::playInfoPanelAnimation()
{
    // The two halves together last as long as the fold.
    infoPanel_->runAction(act::sequence(act::easeSineIn(act::scaleTo(kExpandTime / 2, kInfoPanelSwell)),
                                        act::easeSineOut(act::scaleTo(kExpandTime / 2, 1))));
}

// `height` is measured from the top of the cell. With an info panel of 60, a height of 200 leaves
// 200 - 30 - 5 = 165 for the container.
void ExpandMenu::setExpandedHeight(int height)
{
    const int contentHeight = height - static_cast<int>(getSubContainerTopMargin()) - kGap;
    const float panelHeight = subPanel_->getContentSize().height;
    subContainer_->setContentSize({subContainer_->getContentSize().width, contentHeight});
    fitBacking();
    Util::log(format("-------------- height: %d, contentHeight: %d, sub panel height: %f", height, contentHeight,
                     panelHeight),
              false);

    // The panel may sit in the container or in an earlier scroll view's layer, and has to leave it
    // before it is added again.
    subPanel_->removeFromParent(false);
    subContainer_->removeChild(scrollView_);
    scrollView_ = nullptr;
    if (static_cast<float>(contentHeight) >= panelHeight) {
        subContainer_->add(subPanel_.get(), Anchor::TopMiddle, subPanelTop(), subPanel_->getZOrder());
        return;
    }

    // This replaces `subPanel_`, so a pointer taken from `getSubPanel` before the call no longer
    // refers to the panel on show.
    subPanel_ = createSubPanel();
    auto* layer = FluidLayer::create();
    // Sized while still empty, so `FluidLayer` has no children to move.
    layer->setContentSize(subPanel_->getContentSize());
    layer->add(subPanel_.get(), Anchor::Middle, centred);
    addScrollView(layer);
}

void ExpandMenu::addScrollView(Layer* layer)
{
    const Size window = subContainer_->getContentSize() - Size(0, getSubContainerTopPadding());
    scrollView_ = subContainer_->add(uix::ScrollView::createVertical(window, layer), Anchor::TopMiddle, subPanelTop());
    // Centres the content across the window and leaves the vertical offset alone: a layer 250 wide
    // in a window of 275 starts at 12.5.
    scrollView_->setContentOffset(
        {(window.width - layer->getContentSize().width) / 2, scrollView_->getContentOffset().y});
    scrollView_->setDelegate(this);
}
