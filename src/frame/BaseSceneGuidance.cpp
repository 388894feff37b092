// The tutorial's guidance: the touch blocker with its hole, and the tap pointer.

#include "frame/BaseScene.h"

#include "engine/action/Actions.h"
#include "engine/scene/DrawNode.h"
#include "frame/NodeLWF.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/TouchNode.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

// These layers lie far above kPopupZ, so an open popup is covered by the blocker unless
// raiseAboveGuidance lifts it.
constexpr int kEdgeCatcherZ = 4500;
constexpr int kOverlayZ = 4501;
constexpr int kDebugRectZ = 4502;

constexpr const char* kClipperTimer = "animateClipper";
/// In hole sizes a second.
constexpr float kHoleShrinkRate = 18;
// The lit hole ends larger than the touchable area: a rectangle 100 wide is lit 110 wide, but
// touches pass only within the 100.
constexpr float kCircleGoalScale = 1.2f;
constexpr float kRectangleGoalScale = 1.1f;
constexpr float kUnblockDelay = 0.3f;

constexpr int kPointerFadeInTag = 100;
constexpr int kPointerRestTag = 101;
// Each kind of wait has its own tag, so that it can be cancelled without the others.
constexpr int kPointerPendingTag = 102;
constexpr int kGuidanceStepTag = 103;
constexpr float kPointerRestTime = 2.5f;

/// Unlike the world bounding box, this ignores the scale of the node's ancestors and its rotation.
Rect screenRectOf(const Node* node)
{
    // A node mirrored by a negative x scale still covers a positive width: 80 wide at scale -0.5
    // gives 40.
    const Size size{node->getContentSize().width * std::abs(node->getScaleX()),
                    node->getContentSize().height * node->getScaleY()};
    // The world position is that of the anchor point, so the anchor's share of the size is taken
    // off to reach the corner. With a size of 80 by 40 and a middle anchor at (200, 100), the
    // origin is (160, 80).
    const Vec2 anchor = node->getAnchorPoint();
    return {node->getWorldPosition() - size.at(anchor.x, anchor.y), size};
}

} // namespace

void BaseScene::showTouchBlocker(bool enable, Rect rect, bool showHole, bool circle, bool animate, bool showDebugRect)
{
    removeBlockerNodes();
    blockHardWareBackkey = enable;
    if (!enable) {
        guidanceTarget = nullptr;
        // A hole cut short while shrinking never reaches the step that lifts the event block, so
        // the block is lifted here. Once the hole has reached its goal, that step is already
        // scheduled or done.
        if (stopClipper())
            blockEvent(false, true);
        return;
    }

    // This also resets the first-step flag, so a hole that replaces a half-shrunk one starts from
    // its full opening size.
    stopClipper();
    holeRect = rect;
    holeIsCircle = circle;
    addEdgeCatchers();
    if (showHole)
        addHole();
    if (showHole && animate) {
        schedule(kClipperTimer, 0, [this](float dt) { animateClipper(dt); });
    } else {
        Util::log("A clipper hole not indicated to animate, stop blocking event.");
        if (showHole)
            drawHole(holeDrawNode, holeRect, 1);
        // With no shrinking to wait for, the block that the node overload laid can go at once.
        blockEvent(false, true);
    }

    if (showDebugRect) {
        auto* marker = ColorLayer::create({Colors::Yellow, 144}, rect.size);
        marker->setPosition(rect.origin);
        addBlockerNode(marker, kDebugRectZ);
    }
}

// Works in two stages: a catcher over the whole screen holds touches while the node may still be
// moving, then the rect overload is laid around where the node has ended up. The node is held
// weakly, as it may be gone by then.
void BaseScene::showTouchBlocker(bool enable, Node* node, bool showHole, bool circle, bool animate, bool showDebugRect)
{
    blockEvent(true, true);
    holeIsCircle = circle;
    guidanceTarget = node;
    // Screens lift the event block as they enter, and a popup opened meanwhile would be stuck under the blocker.
    auto* catcher = TouchNode::create(getContentSize());
    addBlockerNode(catcher, kEdgeCatcherZ);
    // The target must be set before this, or the popup that holds it would be raised too. The call
    // is repeated after the wait because the overlay stands one higher than the catcher: a popup
    // raised to 4501 then moves to 4502.
    raisePopupsAbove();
    guideAfter(kGuidanceDelay, [=, this, target = Weak<Node>(node), waiting = Weak<Node>(catcher)] {
        // This matters when the target has gone; otherwise the rect overload clears all blocker
        // nodes anyway.
        if (waiting)
            waiting->removeFromParent();
        if (target) {
            showTouchBlocker(enable, screenRectOf(target), showHole, circle, animate, showDebugRect);
            raisePopupsAbove();
        } else {
            Util::log("touchableNode not found.");
        }
        // Only a blocker that is shown lifts the block by itself.
        if (!target || !enable)
            blockEvent(false, true);
    });
}

// Every part of the blocker goes through here, so that removeBlockerNodes can find it. Add parts
// in ascending z, because the message is placed just above the latest one.
void BaseScene::addBlockerNode(Node* node, int z)
{
    addChild(node, z);
    blockerNodes.emplace_back(node);
    // A message that came first must stay within reach.
    if (messageDialog)
        messageDialog->setZOrder(z + 1);
}

// With the overlay at 4501, a popup at 1500 gets 4502; with no blocker nodes, z comes back
// unchanged.
int BaseScene::aboveGuidanceZ(int z) const
{
    for (const Node* node : blockerNodes)
        z = std::max(z, node->getZOrder() + 1);
    return z;
}

void BaseScene::raiseAboveGuidance(Popup* popup)
{
    // Z orders compare only among siblings, so a popup with another parent cannot be raised this
    // way.
    if (popup->getParent() != this)
        return;
    // The hole must light the target, so the popup that holds it stays under the blocker.
    for (const Node* node = guidanceTarget; node; node = node->getParent())
        if (node == popup)
            return;
    popup->setZOrder(aboveGuidanceZ(popup->getZOrder()));
}

void BaseScene::raisePopupsAbove()
{
    // Raising a popup reorders the children, so go through a copy.
    const std::vector<Ref<Node>> children = getChildren();
    for (Node* child : children) {
        auto* popup = dynamic_cast<Popup*>(child);
        if (popup && popup->isOpen())
            raiseAboveGuidance(popup);
    }
}

void BaseScene::removeBlockerNodes()
{
    for (Node* node : blockerNodes)
        node->removeFromParent();
    blockerNodes.clear();
    // The draw node is the overlay's child and leaves the scene with it, so only the reference
    // needs dropping.
    holeDrawNode = nullptr;
}

void BaseScene::addEdgeCatchers()
{
    const auto [width, height] = getContentSize();
    // The four areas overlap at the corners and leave just the hole free. On a 320 by 480 screen
    // with a 50 by 40 hole at (100, 200), the left one is 100 wide, the right 170, the bottom 200
    // high and the upper 240.
    const std::pair<Rect, const char*> sides[] = {
        {{0, 0, holeRect.minX(), height}, "[TapBlocker] Tap is blocked by a left blocker."},
        {{holeRect.maxX(), 0, width - holeRect.maxX(), height}, "[TapBlocker] Tap is blocked by a right blocker."},
        {{0, 0, width, holeRect.minY()}, "[TapBlocker] Tap is blocked by a bottom blocker."},
        {{0, holeRect.maxY(), width, height - holeRect.maxY()}, "[TapBlocker] Tap is blocked by an upper blocker."},
    };
    for (const auto& [area, logLine] : sides) {
        // A hole that touches or crosses a screen edge leaves nothing to cover on that side.
        if (area.size.width <= 0 || area.size.height <= 0)
            continue;
        auto* catcher = TouchNode::create(area.size);
        catcher->setName("tapBlocker");
        catcher->setPosition(area.origin);
        catcher->skipTapInterval = true;
        catcher->onTouch = [line = logLine] { Util::log(line); };
        addBlockerNode(catcher, kEdgeCatcherZ);
    }
}

void BaseScene::addHole()
{
    auto* overlay = ColorLayer::create({Colors::Black, 100});
    addBlockerNode(overlay, kOverlayZ);

    // White under this blend doubles what is there, which undoes the overlay's darkening.
    holeDrawNode = DrawNode::create();
    holeDrawNode->setBlend({BlendFactor::DestinationColor, BlendFactor::One});
    overlay->addChild(holeDrawNode);
}

// Scales about the centre of the rect: 100 by 50 at 1.1 becomes 110 by 55, which adds 5 on the
// left and right. A circle takes its diameter from the longer side.
void BaseScene::drawHole(DrawNode* drawNode, Rect rect, float scale) const
{
    const Size size = rect.size * scale;
    drawNode->clear();
    if (holeIsCircle)
        drawNode->drawDot(rect.centre(), std::max(size.width, size.height) / 2, Colors::White);
    else
        drawNode->drawRect({rect.centre() - size.centre(), size}, Colors::White, 2, Colors::White);
}

// The first call only draws the hole with its longer side as long as the screen is high; later
// calls shrink it. With a height of 480 and a side of 60 it starts at 8 and reaches 1.1 after
// about 0.38 seconds.
void BaseScene::animateClipper(float dt)
{
    const float goal = holeIsCircle ? kCircleGoalScale : kRectangleGoalScale;
    if (clipperFirstStep) {
        // A hole of no size would start infinitely large and never get there.
        const float longerSide = std::max(holeRect.size.width, holeRect.size.height);
        holeScale = longerSide > 0 ? getContentSize().height / longerSide : goal;
        drawHole(holeDrawNode, holeRect, holeScale);
        clipperFirstStep = false;
        return;
    }

    // The clamp makes the comparison with the goal below exact. A hole that starts below its goal,
    // as a very large one does, jumps to it here.
    holeScale = std::max(goal, holeScale - dt * kHoleShrinkRate);
    drawHole(holeDrawNode, holeRect, holeScale);
    if (holeScale == goal) {
        Util::log("Clipper reaches its goal size. Will stop the animation and blocking an event.");
        stopClipper();
        // As a guidance step, this wait is cancelled by endGuidance, which then lifts the block
        // itself.
        guideAfter(kUnblockDelay, [this] { blockEvent(false, true); });
    }
}

bool BaseScene::stopClipper()
{
    const bool wasAnimating = isScheduled(kClipperTimer);
    unschedule(kClipperTimer);
    clipperFirstStep = true;
    return wasAnimating;
}

Node* BaseScene::getStationary()
{
    // A full removeStationary would also cancel a pointAt that is still waiting.
    discardStationary();
    const NodeLWF pointer = Util::getNodeLWF("lwf/tap_tutorial_stationary.lwf");
    stationaryNode = pointer.node;
    stationaryMovie = pointer.movie;
    stationaryNode->setScale(0.25f);
    stationaryEndHandlerId = pointer.on("end_done", whileAlive(this, [this] { restStationary(); }));
    pointer.play("start");
    return stationaryNode;
}

// Runs each time the movie ends: it fades out over 0.5 seconds and rewinds, and 2.5 seconds after
// the end it fades in and plays again, which leads back here.
void BaseScene::restStationary()
{
    Movie* movie = stationaryMovie;
    movie->runAction(act::sequence(act::fadeOut(0.5f), act::call([movie] { movie->stopAt("start"); })));

    const auto showAgain = [this] {
        stationaryMovie->setOpacity(0);
        stationaryMovie->runAction(act::fadeIn(0.2f), kPointerFadeInTag);
        stationaryMovie->play("start");
    };
    after(kPointerRestTime, showAgain, kPointerRestTag);
}

void BaseScene::removeStationary()
{
    stopActionByTag(kPointerPendingTag);
    discardStationary();
}

void BaseScene::discardStationary()
{
    if (!stationaryNode)
        return;
    if (stationaryMovie) {
        stationaryMovie->removeEventHandler(stationaryEndHandlerId);
        stationaryMovie->stop();
        stationaryMovie->stopActionByTag(kPointerFadeInTag);
    }
    // The resting step uses stationaryMovie unchecked, so it must be cancelled before the
    // references are cleared.
    stopActionByTag(kPointerRestTag);
    stationaryNode->removeFromParent();
    stationaryNode = nullptr;
    stationaryMovie = nullptr;
}

void BaseScene::pointAt(Node* target, Vec2 offset, Pointing pointing, int z, float delay)
{
    // The target's position is read when the delay ends, so a target that slides in is met where
    // it then stands.
    const auto addPointer = [=, this, spot = Weak<Node>(target)] {
        if (!spot)
            return;
        Node* pointer = add(getStationary(), Anchor::Middle, spot->getWorldPosition() + offset, z);
        pointer->setName("tapNode");
        pointer->setRotation(pointing == Pointing::Down ? 180 : 0);
    };
    // A later call replaces a pointer that is still waiting, so the two never both appear.
    stopActionByTag(kPointerPendingTag);
    after(delay, addPointer, kPointerPendingTag);
}

void BaseScene::guideAfter(float seconds, Callback step)
{
    after(seconds, std::move(step), kGuidanceStepTag);
}

bool BaseScene::isGuidancePending() const
{
    return hasAction(kGuidanceStepTag) || hasAction(kPointerPendingTag);
}

void BaseScene::endGuidance()
{
    // A step still to come would lay the blocker over whatever the screen shows next, such as a message.
    const bool pending = hasAction(kGuidanceStepTag);
    // Several steps can wait under the one tag, so this repeats until none is left.
    while (hasAction(kGuidanceStepTag))
        stopActionByTag(kGuidanceStepTag);
    showTouchBlocker(false);
    removeStationary();
    // The steps that were cancelled would have lifted the touch block.
    if (pending)
        blockEvent(false, true);
}
