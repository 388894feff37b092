/*
 * Keeps one page as a child and replaces it on each turn. `loadIndex`, `loadNext` and the first
 * load in `init` all end in `showPage`, which drops the old page, makes the new one, glides it in
 * from the side and brings arrows and dots up to date. `transition` puts a quick glide out before
 * that and queues the load under a tag, so that any newer load can cancel it. The index handler is
 * called once the page has had time to arrive.
 */
#include "frame/widgets/Carousel.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/input/Listener.h"
#include "frame/Util.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr Size kArrowSize{22, 61};
constexpr int kArrowZ = 2;
constexpr float kArrowDelay = 0.4f;
constexpr float kDotSpacing = 20;
constexpr float kDotsHeight = 22;
constexpr float kFillDotScale = 0.6f;
constexpr int kPendingTurnTag = 7101;

void showArrow(Button* arrow, bool usable)
{
    arrow->setActive(usable);
    // The fade acts on the arrow's normal picture. Once that is invisible, the check put in by
    // `addArrow` lets touches through.
    usable ? arrow->fadeIn() : arrow->fadeOut();
}

} // namespace

Carousel* Carousel::create()
{
    return make<Carousel>();
}

bool Carousel::init()
{
    leftArrow_ = addArrow(Anchor::MiddleLeft);
    rightArrow_ = addArrow(Anchor::MiddleRight);
    if (!leftArrow_ || !rightArrow_)
        return false;
    // The picture points left; the right arrow is its mirror image.
    rightArrow_->setScaleX(-1);
    after(kArrowDelay, [this] {
        for (Button* arrow : {leftArrow_, rightArrow_})
            arrow->setVisible(displayArrow() && pageCount_ > 0);
    });

    // Made only to measure its height and not added; the load below makes page 0 again.
    const Node* firstPage = pageCount_ > 0 ? createCurrentNode(0) : nullptr;
    setContentSize({getContentSize().width, firstPage ? firstPage->getContentSize().height : 0});
    // One before the first page, so that `loadNext(true)` arrives at 0.
    index_ = pageCount_ > 0 ? -1 : 0;
    loadNext(true);

    placeArrows();
    setListener();
    setupArrowAnimation();
    return true;
}

void Carousel::onExit()
{
    Layer::onExit();
    fadingNodes_.clear();
}

Node* Carousel::createCurrentNode(int)
{
    Util::log("You should not use this class directly. Please extend Carousel class first.");
    return nullptr;
}

Button* Carousel::addArrow(Vec2 anchor)
{
    auto* arrow = add(Button::create(ButtonType::Arrow), anchor, {0, 0}, kArrowZ);
    if (!arrow)
        return nullptr;
    arrow->setContentSize(kArrowSize);
    arrow->setVisible(false);
    arrow->setEnableTouch(pageCount_ > 0);
    arrow->setCascadeOpacity(true);
    // A hidden or faded arrow is not there for the player, so its touch goes to what lies under it.
    TouchListener* touches = arrow->getListener();
    // The button's own check is captured before it is replaced, and runs only if the arrow can be
    // seen.
    touches->onBegan = [arrow, began = touches->onBegan](const Touch& touch) {
        const Node* picture = arrow->getNormalPicture();
        return picture->isVisibleInTree() && picture->getDisplayedColor().a > 0 && began(touch);
    };
    return arrow;
}

void Carousel::placeArrows()
{
    const Size size = getContentSize();
    leftArrow_->setPosition(0, size.height / 2);
    // The right arrow is anchored at its right edge but mirrored, so it extends to the right of
    // its position. In a carousel 320 wide it stands at 298 and covers 298 to 320.
    rightArrow_->setPosition(size.width - rightArrow_->getContentSize().width, size.height / 2);
}

void Carousel::setupArrowAnimation()
{
    const auto blink = act::sequence(act::fadeOut(0.4f), act::fadeIn(0.4f));
    // Four seconds of rest and two blinks of 0.8 s make a round of 5.6 s. It changes the opacity
    // of the arrow itself, so it does not bring back a normal picture hidden by `fadeOut`.
    for (Button* arrow : {leftArrow_, rightArrow_})
        arrow->runAction(act::forever(act::sequence(act::delay(4), blink, blink)));
}

void Carousel::updateArrows()
{
    if (!displayArrow())
        return;
    showArrow(leftArrow_, canTurn(false));
    showArrow(rightArrow_, canTurn(true));
}

int Carousel::neighbourIndex(bool forward) const
{
    // Adding `pageCount_ - 1` steps back without going negative: of 3 pages, 0 leads to 2. The
    // `max` avoids a division by zero when there are no pages.
    return (index_ + (forward ? 1 : pageCount_ - 1)) % std::max(pageCount_, 1);
}

int Carousel::clampedIndex(int index) const
{
    // The outer `max` also turns the -1 of an empty carousel into 0. With 3 pages, 7 becomes 2.
    return std::max(0, std::min(index, pageCount_ - 1));
}

void Carousel::loadIndex(int index)
{
    showPage(clampedIndex(index), true);
}

void Carousel::loadNext(bool forward)
{
    showPage(neighbourIndex(forward), forward);
}

Node* Carousel::addPage(int index)
{
    Node* page = createCurrentNode(index);
    // The empty node gives `showPage` something to place and glide even when no page could be
    // made.
    return add(page ? page : Node::create(), Anchor::Middle, centred);
}

void Carousel::showPage(int index, bool forward)
{
    if (pageCount_ < 1)
        return;
    // A turn still queued by `transition` would otherwise replace this page moments later.
    cancelPendingTurn();
    removeChild(currentNode_);
    fadingNodes_.clear();

    index_ = index;
    // Has to be set before `offStage`, which reads the new page's width.
    currentNode_ = addPage(index);
    placePage(currentNode_, offStage(forward));
    glidePage(currentNode_, {getContentSize().centre()}, Glide::Entering);

    updateArrows();
    updateDot(index);
    notifyIndexChanged(kEnterSeconds);
}

Carousel::NodeInfo Carousel::offStage(bool right) const
{
    const Size size = getContentSize();
    // With a carousel 320 wide and a page 300 wide, the page waits at 620 on the right or at -320
    // on the left.
    const float x = right ? size.width + currentNode_->getContentSize().width : -size.width;
    return {{x, size.height / 2}, kFarOpacity, kFarScale};
}

void Carousel::transition(bool forward)
{
    if (!currentNode_)
        return;
    if (const auto handler = onTransitionStart_)
        handler();
    // Going forward, the old page leaves to the left and the new one then comes in from the right.
    glidePage(currentNode_, offStage(!forward), Glide::Quick);
    turnAfterTransition([this, forward] { loadNext(forward); });
}

void Carousel::turnAfterTransition(std::function<void()> turn)
{
    // Of several turns asked for in quick succession, only the last is carried out.
    cancelPendingTurn();
    after(kQuickSeconds, std::move(turn), kPendingTurnTag);
}

void Carousel::cancelPendingTurn()
{
    stopActionByTag(kPendingTurnTag);
}

void Carousel::notifyIndexChanged(float delay)
{
    if (onIndexChanged_)
        after(delay, onIndexChanged_);
}

void Carousel::addDots(Vec2 position)
{
    removeChild(dotsContainer_);
    dots_.clear();
    // Three pages give a container 58 wide, with dots starting at 0, 20 and 40.
    dotsContainer_ = add(Node::create({pageCount_ * kDotSpacing - 2, kDotsHeight}), Anchor::BottomMiddle, position);
    Util::log(format("---- carousel content height: %g", getContentSize().height));
    for (int i = 0; i < pageCount_; ++i)
        dots_.emplace_back(
            dotsContainer_->add(Sprite::create("dot_bg.png"), Anchor::MiddleLeft, {i * kDotSpacing, kDotsHeight / 2}));
}

void Carousel::updateDot(int index)
{
    // Without `addDots` the list is empty, so page loads pass through here with no effect. A dot
    // whose picture failed to load is null and is skipped.
    if (index < 0 || index >= std::ssize(dots_) || !dots_[index])
        return;
    // The mark is a child of the dot it fills, so it is taken off the old dot and made anew on the
    // next.
    if (fillDot_)
        fillDot_->removeFromParent();
    fillDot_ = dots_[index]->add(Sprite::create("dot_fill.png"), Anchor::Middle, centred);
    if (fillDot_)
        fillDot_->setScale(kFillDotScale);
}

int Carousel::getMinY() const
{
    // The cast drops the fraction: a bottom of 30.7 less 22 for the dots gives 8.
    return static_cast<int>(bottomOf(this) - (dotsContainer_ ? dotsContainer_->getContentSize().height : 0));
}
