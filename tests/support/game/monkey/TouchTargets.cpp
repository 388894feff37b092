#include "tests/support/game/monkey/TouchTargets.h"

#include "engine/core/Text.h"
#include "engine/input/Listener.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Sprite.h"
#include "frame/BaseScene.h"
#include "frame/Navigation.h"
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"
#include "frame/widgets/ScrollView.h"
#include "frame/widgets/TouchNode.h"

#include <algorithm>
#include <ranges>

using namespace eng;

namespace {

constexpr int kAnywherePercent = 5;
constexpr int kAnyListenerPercent = 10;
/// Points tried on a node before it counts as covered.
constexpr int kProbes = 3;
/// Nodes whose middles share a square of this side count as the same control.
constexpr float kGrid = 40;
/// The weight of a touch that probably does nothing, or only leaves the screen.
constexpr float kDullWeight = 0.15f;

bool listensToTouches(const Node* node)
{
    return std::ranges::any_of(node->getListeners(), [](const auto& listener) {
        return listener->isEnabled() && dynamic_cast<const TouchListener*>(listener.get());
    });
}

/// The nearest node above this one that listens, or null.
Node* listenerAbove(const Node* node)
{
    Node* parent = node->getParent();
    return !parent || listensToTouches(parent) ? parent : listenerAbove(parent);
}

bool isShownPicture(const Node* node)
{
    return dynamic_cast<const Sprite*>(node) && node->isVisibleInTree() && node->getDisplayedColor().a > 0;
}

bool isInMenuFrame(const Node* node)
{
    return node &&
           (dynamic_cast<const Footer*>(node) || dynamic_cast<const Header*>(node) || isInMenuFrame(node->getParent()));
}

bool isDull(const Node* node)
{
    const auto* area = dynamic_cast<const TouchNode*>(node);
    return isInMenuFrame(node) || (area && !area->onTouch && !area->onLongPressed);
}

/// Tells a control from the others, and stays the same when its screen is made anew.
std::string identityOf(const Node* node, Vec2 point)
{
    const Screen screen = runningScreen() && !isInMenuFrame(node) ? runningScreen()->getScreenId() : Screen::Unknown;
    return format("%d %s %s %.0f %.0f", toTag(screen), typeid(*node).name(), node->getName().c_str(), point.x / kGrid,
                  point.y / kGrid);
}

} // namespace

Vec2 TouchTargets::pick(const std::vector<Node*>& nodes, bool pictures)
{
    const auto targets = targetsAmong(nodes, dice_.percent(kAnyListenerPercent), pictures);
    if (targets.empty() || dice_.percent(kAnywherePercent))
        return dice_.within({{}, visibleSize()});

    std::vector<int*> tries;
    std::vector<float> weights;
    for (const Target& target : targets) {
        tries.push_back(&tries_[identityOf(target.node, target.node->getWorldBoundingBox().centre())]);
        weights.push_back((isDull(target.node) ? kDullWeight : 1) / static_cast<float>(1 + *tries.back()));
    }
    const std::size_t chosen = dice_.weighted(weights);
    ++*tries[chosen];
    return targets[chosen].point;
}

std::vector<TouchTargets::Target> TouchTargets::targetsAmong(const std::vector<Node*>& nodes, bool anyListener,
                                                             bool pictures)
{
    std::vector<Target> targets;
    std::vector<const Node*> covers;
    const auto isOpen = [&](Node* node, Vec2 point) {
        return node->isVisibleInTree() && node->hitTest(point) && !uix::ScrollView::clipsAway(node, point) &&
               std::ranges::none_of(covers, [&](const Node* cover) {
                   return cover->hitTest(point) && !uix::ScrollView::clipsAway(cover, point);
               });
    };
    // A picture counts as a place on the node that listens above it, such as an item that only a drag from on top
    // of it can move.
    const auto addTarget = [&](Node* node, Node* listener) {
        for (int probe = 0; probe < kProbes; ++probe) {
            const Vec2 point = dice_.within(node->getWorldBoundingBox());
            if (Rect({}, visibleSize()).contains(point) &&
                (node == listener || !uix::ScrollView::clipsAway(node, point)) &&
                (anyListener || isOpen(listener, point))) {
                targets.push_back({node, point});
                return;
            }
        }
    };
    for (Node* node : nodes | std::views::reverse) {
        if (listensToTouches(node))
            addTarget(node, node);
        else if (Node* listener = pictures && isShownPicture(node) ? listenerAbove(node) : nullptr)
            addTarget(node, listener);
        if (const auto* area = dynamic_cast<const TouchNode*>(node);
            area && area->getListener() && area->getListener()->swallows)
            covers.push_back(node);
    }
    return targets;
}
