/*
 * Keeps a row of pages around the current index and rebuilds the whole row on each turn. Once
 * set-up is over, `loadIndex`, `loadNext` and the automatic timer end in `turnTo`, which sets
 * `index_`, remakes the pages through `updateNodes` and then notifies. A swipe moves first:
 * `transition` glides the old pages one place on, and an unanimated `loadNext` rebuilds the ring
 * where they stopped. `ring_` and `nodeInfos_` are matched by position, so they must keep the same
 * length.
 */
#include "frame/widgets/Carousel3D.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kCentreScale = 1.5f;
constexpr int kSideOpacity = 153;
constexpr float kAutoSwipeSeconds = 4;
constexpr const char* kAutoSwipeTimer = "autoSwipe";

} // namespace

Carousel3D* Carousel3D::create()
{
    return make<Carousel3D>();
}

bool Carousel3D::init()
{
    if (!Carousel::init())
        return false;
    setupNodeInfos();
    // The flat page from the base set-up would otherwise stay on show behind the ring.
    removeChild(currentNode_);
    currentNode_ = nullptr;
    setUp_ = true;
    return true;
}

void Carousel3D::onExit()
{
    Carousel::onExit();
    unschedule(kAutoSwipeTimer);
}

void Carousel3D::setContentSize(Size size)
{
    Carousel::setContentSize(size);
    if (!setUp_)
        return;
    placeArrows();
    setupNodeInfos();
    if (ring_.empty())
        updateNodes(true, false);
    for (std::size_t i = 0; i < ring_.size(); ++i)
        placePage(ring_[i].node, nodeInfos_.at(i), ring_[i].descendants);
}

void Carousel3D::setupNodeInfos()
{
    spreadNodeInfos(0.4f, 0.8f);
}

void Carousel3D::spreadNodeInfos(float side, float far)
{
    // For a width of 400 and the usual 0.4 and 0.8, the side pages sit at x 40 and 360 and the far
    // ones at -120 and 520, outside the carousel.
    const auto point = [this](float fromMiddle) { return getContentSize().at(0.5f + fromMiddle, 0.5f); };
    nodeInfos_ = {{point(-far), kFarOpacity, kFarScale},
                  {point(-side), kSideOpacity, 1},
                  {point(0), 255, kCentreScale},
                  {point(side), kSideOpacity, 1},
                  {point(far), kFarOpacity, kFarScale}};
}

const Carousel3D::NodeInfo& Carousel3D::getLeftNodeInfo(int position) const
{
    return nodeInfos_.at(std::max(position - 1, 0));
}

const Carousel3D::NodeInfo& Carousel3D::getRightNodeInfo(int position) const
{
    return nodeInfos_.at(std::min(position + 1, static_cast<int>(nodeInfos_.size()) - 1));
}

// With 5 pages, -1 gives 4 and 5 gives 0. With a single page, -2 becomes -1, still out of range,
// and is left to `clampedIndex`.
int Carousel3D::getValidIndex(int index) const
{
    if (index < 0)
        return clampedIndex(index + pageCount_);
    return clampedIndex(index >= pageCount_ ? index - pageCount_ : index);
}

void Carousel3D::updateNodes(bool forward, bool animated)
{
    for (const auto& page : ring_)
        removeChild(page.node);
    ring_.clear();
    currentNode_ = nullptr;
    if (pageCount_ < 1)
        return;

    const int positions = static_cast<int>(nodeInfos_.size());
    for (int i = 0; i < positions; ++i) {
        // Index 0 of 7 pages gives 5, 6, 0, 1, 2. With 3 pages it gives 1, 2, 0, 1, 2, so a page
        // can appear twice.
        Node* node = addPage(getValidIndex(index_ + i - positions / 2));
        const auto& page = ring_.emplace_back(RingPage{node, descendantsOf(node)});
        if (animated) {
            // Going forward, a page starts one place to the right of its goal; the last has no
            // such neighbour and starts in place.
            placePage(node, forward ? getRightNodeInfo(i) : getLeftNodeInfo(i), page.descendants);
            glidePage(node, nodeInfos_[i], Glide::Entering, page.descendants);
        } else {
            placePage(node, nodeInfos_[i], page.descendants);
        }
    }
    currentNode_ = ring_.at(positions / 2).node;
    updateDot(index_);
}

void Carousel3D::turnTo(int index, bool forward, bool animated)
{
    if (pageCount_ < 1)
        return;
    cancelPendingTurn();
    // `updateNodes` reads `index_`, so it has to be set first.
    index_ = index;
    updateNodes(forward, animated);
    notifyIndexChanged(kEnterSeconds);
}

void Carousel3D::loadIndex(int index)
{
    turnTo(clampedIndex(index), true, true);
}

void Carousel3D::loadNext(bool forward)
{
    // The flat set-up loads a page before there is a ring.
    setUp_ ? loadNext(forward, true) : Carousel::loadNext(forward);
}

void Carousel3D::loadNext(bool forward, bool animated)
{
    turnTo(neighbourIndex(forward), forward, animated);
}

void Carousel3D::transition(bool forward)
{
    // Going forward, the page at position 3 glides to the middle, which is where the rebuilt ring
    // then puts it.
    for (int i = 0; i < std::ssize(ring_); ++i)
        glidePage(ring_[i].node, forward ? getLeftNodeInfo(i) : getRightNodeInfo(i), Glide::Quick,
                  ring_[i].descendants);
    turnAfterTransition([this, forward] { loadNext(forward, false); });
}

void Carousel3D::rePosition()
{
    for (std::size_t i = 0; i < ring_.size(); ++i)
        glidePage(ring_[i].node, nodeInfos_.at(i), Glide::Quick, ring_[i].descendants);
    notifyIndexChanged(kQuickSeconds);
}

void Carousel3D::setListener()
{
    Carousel::setListener();
    for (const bool forward : {false, true}) {
        // Takes the place of the base's arrow handlers: the ring is rebuilt at once and its new
        // pages glide in.
        const auto turn = [this, forward] {
            busy_ = true;
            loadNext(forward, true);
        };
        (forward ? rightArrow_ : leftArrow_)->setOnTouch(turn, true);
    }
}

// Leaves out the base's arrow fading and its `fadingNodes_`, since `dragBy` sets the opacity of
// every ring page and its descendants.
void Carousel3D::beginDrag()
{
    notifyIndexChangeStart();
}

void Carousel3D::dragBy(float deltaX)
{
    for (const auto& page : ring_)
        placePage(page.node, dragged(page.node, deltaX, kCentreScale), page.descendants);
    // Each movement restarts the wait, so the ring does not turn by itself just after a drag.
    countdown_ = kAutoSwipeSeconds;
}

void Carousel3D::notifyIndexChangeStart()
{
    if (const auto handler = onIndexChangeStart_)
        handler();
}

void Carousel3D::enableAutoSwipe()
{
    if (!isScheduled(kAutoSwipeTimer))
        schedule(kAutoSwipeTimer, 1, [this](float elapsed) { updateTimer(elapsed); });
}

void Carousel3D::updateTimer(float elapsed)
{
    countdown_ -= elapsed;
    // Exactly 0 waits for one more tick. Ticks of 1.01 seconds turn the ring at the fourth, as 4 -
    // 4.04 is below 0.
    if (countdown_ >= 0 || pageCount_ < 1)
        return;
    notifyIndexChangeStart();
    loadNext(true, true);
    countdown_ = kAutoSwipeSeconds;
}
