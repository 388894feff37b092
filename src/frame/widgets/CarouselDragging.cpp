// How a carousel's pages follow the finger, and glide to their places.
#include "frame/widgets/Carousel.h"

#include "engine/action/Actions.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

// A shorter drag glides back; one of exactly 75 already turns.
constexpr float kSwipeDistance = 75;
/// Of the full opacity, over a drag of the carousel's width.
constexpr float kDragFade = 0.75f;
constexpr float kEnterEaseRate = 1.5f;
// Moves and fades share this tag, so a new glide or a direct placement can stop the one before it.
constexpr int kGlideTag = 7102;

} // namespace

void Carousel::setListener()
{
    for (const bool forward : {false, true}) {
        const auto turn = [this, forward] {
            if (!canTurn(forward))
                return;
            busy_ = true;
            transition(forward);
        };
        (forward ? rightArrow_ : leftArrow_)->setOnTouch(turn, true);
    }

    // The old listener goes first, so that calling this again does not leave two answering the
    // same touch.
    if (listener_)
        listener_->remove();
    listener_ = listenToTouches(true);
    listener_->onBegan = [this](const Touch& touch) {
        // A touch that starts outside the current page is refused, and so begins no drag.
        if (!currentNode_ || !currentNode_->getBoundingBox().contains(convertToNodeSpace(touch.location)))
            return false;
        beginDrag();
        return true;
    };
    listener_->onMoved = [this](const Touch& touch) {
        if (!busy_ && currentNode_)
            dragBy(touch.location.x - touch.previous.x);
    };
    listener_->onEnded = [this](const Touch& touch) { endDrag(touch.location.x - touch.start.x); };
    // A cancelled touch counts as no distance, so the page returns to its place.
    listener_->onCancelled = [this](const Touch&) { endDrag(0); };
}

bool Carousel::canTurn(bool forward) const
{
    // With no pages both directions are refused: 0 < -1 and 0 > 0 are false.
    return forward ? index_ < pageCount_ - 1 : index_ > 0;
}

void Carousel::beginDrag()
{
    leftArrow_->fadeOut();
    rightArrow_->fadeOut();
    fadingNodes_ = descendantsOf(currentNode_);
    fadingNodes_.push_back(currentNode_);
}

void Carousel::dragBy(float deltaX)
{
    const auto info = dragged(currentNode_, deltaX, 1);
    // The page keeps its own opacity here, because it is also in `fadingNodes_` and the loop below
    // sets it.
    placePage(currentNode_, {info.position, currentNode_->getOpacity(), info.scale});
    for (const auto& node : fadingNodes_)
        node->setOpacity(info.opacity);
}

// A finger that ends to the left of its start asks for the next page: -80 turns forward, 80 turns
// back and 40 does neither. While `busy_` is set, a turn is already under way, so the end of the
// touch only clears the flag and updates the arrows.
void Carousel::endDrag(float distance)
{
    const bool forward = distance <= 0;
    if (busy_) {
        busy_ = false;
        updateArrows();
    } else if (std::abs(distance) < kSwipeDistance || !canTurn(forward)) {
        rePosition();
    } else {
        SoundManager::getInstance()->playSfx(Sfx::ButtonSwipe, false);
        transition(forward);
    }
    // Cleared last, since `rePosition` still needs these nodes to bring back their full opacity.
    fadingNodes_.clear();
}

void Carousel::rePosition()
{
    if (!currentNode_)
        return;
    for (const auto& node : fadingNodes_)
        node->setOpacity(255);
    glidePage(currentNode_, {getContentSize().centre()}, Glide::Quick);
    leftArrow_->fadeIn();
    rightArrow_->fadeIn();
}

// Works out where a page would be after the move, without touching it. `away` is its distance from
// the middle as a share of the width. At 400 wide, a page that reaches x 300 is 0.25 away, and its
// opacity is (1 - 0.75 * 0.25) * 255, cut to 207. The scale falls in a straight line from
// `centreScale` in the middle to `kFarScale` one full width away; both values stop at 0.
Carousel::NodeInfo Carousel::dragged(const Node* page, float deltaX, float centreScale) const
{
    const Vec2 position = page->getPosition() + Vec2(deltaX, 0);
    const float width = getContentSize().width;
    const float away = width > 0 ? std::abs(width / 2 - position.x) / width : 0;
    return {position, std::max(0, static_cast<int>((1 - kDragFade * away) * 255)),
            std::max(0.f, centreScale - (centreScale - kFarScale) * away)};
}

void Carousel::placePage(Node* page, const NodeInfo& info, const std::vector<Ref<Node>>& parts)
{
    // A glide still running would go on changing the values set here.
    page->stopActionByTag(kGlideTag);
    page->setPosition(info.position);
    page->setScale(info.scale);
    page->setOpacity(info.opacity);
    for (const auto& part : parts) {
        part->stopActionByTag(kGlideTag);
        part->setOpacity(info.opacity);
    }
}

// Quick glides run evenly, and entering ones are eased in. The parts only fade, because they move
// and scale along with the page that holds them.
void Carousel::glidePage(Node* page, const NodeInfo& info, Glide glide, const std::vector<Ref<Node>>& parts)
{
    const float seconds = glide == Glide::Quick ? kQuickSeconds : kEnterSeconds;
    const auto run = [glide](Node* node, const Action& action) {
        node->stopActionByTag(kGlideTag);
        node->runAction(glide == Glide::Quick ? action : act::easeIn(action, kEnterEaseRate), kGlideTag);
    };
    const auto fade = act::fadeTo(seconds, info.opacity);
    run(page, act::spawn(act::moveTo(seconds, info.position), act::scaleTo(seconds, info.scale), fade));
    for (const auto& part : parts)
        run(part, fade);
}

std::vector<Ref<Node>> Carousel::descendantsOf(Node* page)
{
    std::vector<Node*> descendants;
    Util::getDescendantNode(page, descendants);
    return {descendants.begin(), descendants.end()};
}
