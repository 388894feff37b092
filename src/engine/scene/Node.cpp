/*
 * Keeps the tree of nodes, carries coordinates between local and world space, and passes stage
 * events and drawing down to the children. The child list is sorted by z-order, which visit relies
 * on, so insertions go through insertInOrder. Adding puts a child in the list, sets its parent and
 * then enters it if this node is running. Removal takes it out of the list, lets it exit and clean
 * up, and clears its parent last. Hooks may change the tree in the middle of this, hence the
 * copied lists and repeated parent checks.
 */
#include "engine/scene/Node.h"

#include "engine/action/Playback.h"
#include "engine/core/Timer.h"
#include "engine/input/Listener.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace eng {

Node* Node::create()
{
    return make<Node>();
}

Node* Node::create(Size size)
{
    Node* node = create();
    node->setContentSize(size);
    return node;
}

Node::Node() = default;

// Others may still hold references to the children, so their plain parent pointers are cleared
// before this node is gone.
Node::~Node()
{
    stopAllActions();
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

// Moves the anchor to the origin, scales and turns there, then moves it into place. If the anchor
// is ignored, its offset is added back: size 100 by 40, anchor in the middle and position (10, 10)
// put the pivot at (60, 30), so the unscaled corner lies at (10, 10).
Transform Node::getTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    return Transform::compose(ignoresAnchor_ ? position_ + anchor : position_, rotation_, scale_) *
           Transform::translation(-anchor);
}

Transform Node::getWorldTransform() const
{
    return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

Rect Node::getBoundingBox() const
{
    return getTransform().apply(Rect({}, contentSize_));
}

Rect Node::getWorldBoundingBox() const
{
    return getWorldTransform().apply(Rect({}, contentSize_));
}

Vec2 Node::convertToWorldSpace(Vec2 local) const
{
    return getWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const
{
    constexpr Vec2 nowhere{-1e9f, -1e9f};
    const auto toLocal = getWorldTransform().inverse();
    return toLocal ? toLocal->apply(world) : nowhere;
}

bool Node::hitTest(Vec2 world) const
{
    return Rect({}, contentSize_).contains(convertToNodeSpace(world));
}

bool Node::isVisibleInTree() const
{
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity)
{
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

// Recurses upwards only while parents cascade. A parent that cascades neither colour nor opacity
// cuts off everything above it as well.
Color4 Node::getDisplayedColor() const
{
    if (!parent_ || !(parent_->cascadeColor_ || parent_->cascadeOpacity_))
        return color_;
    const Color4 above = parent_->getDisplayedColor();
    return color_ * Color4(parent_->cascadeColor_ ? above.rgb() : Colors::White,
                           parent_->cascadeOpacity_ ? above.a : std::uint8_t{255});
}

void Node::setZOrder(int z)
{
    // The new value is stored even without a parent, and addChild without a z-order uses it later.
    if (std::exchange(z_, z) == z || !parent_)
        return;
    // The parent's list may hold the last reference, so without this one erasing could destroy the
    // node before it is inserted again.
    const Ref<Node> held = this;
    // During an exit hook the parent is still set but the node has left the list. It must not be
    // put back then.
    if (std::erase(parent_->children_, this) > 0)
        parent_->insertInOrder(this);
}

Node* Node::findChild(int tag) const
{
    const auto found = std::ranges::find_if(children_, [&](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findChild(std::string_view name) const
{
    const auto found = std::ranges::find_if(children_, [&](const Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::addChild(Node* child)
{
    if (child)
        attachChild(child, child->z_);
}

void Node::addChild(Node* child, int z)
{
    if (child)
        attachChild(child, z);
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child)
        return;
    child->setTag(tag);
    attachChild(child, z);
}

// Turns the place into points once, from the present content size, so resizing this node later
// does not move the child.
void Node::addPlaced(Node* child, Vec2 anchor, Place place, int z)
{
    if (!child)
        return;
    child->setIgnoresAnchorForPosition(false);
    child->setAnchorPoint(anchor);
    child->setPosition(place.in(getContentSize()));
    attachChild(child, z);
}

void Node::attachChild(Node* child, int z)
{
    // Without clean-up, actions and timers survive a change of parent. Adding a child again to the
    // same parent moves it behind its equals.
    child->removeFromParent(false);
    child->z_ = z;
    insertInOrder(child);
    child->setParent(this);
    // The setParent hook may have moved the child elsewhere, in which case this node must not
    // enter it.
    if (running_ && child->parent_ == this)
        child->onEnter();
}

// The upper bound puts a child after those of equal z-order: 1 added to 0, 1, 2 lands between 1
// and 2.
void Node::insertInOrder(Node* child)
{
    children_.emplace(std::ranges::upper_bound(children_, child->z_, {}, [](const Node* node) { return node->z_; }),
                      child);
}

void Node::removeChild(Node* child, bool cleanUp)
{
    if (!child || child->parent_ != this)
        return;
    // The list may own the last reference, and the hooks below still need the child after it is
    // erased.
    child->keepForFrame();
    // Taken out of the list first, so that an exit hook which removes the node again finds nothing to do.
    if (std::erase(children_, child) == 0)
        return;
    if (child->running_)
        child->onExit();
    if (cleanUp)
        child->cleanUp();
    child->setParent(nullptr);
}

void Node::removeAllChildren(bool cleanUp)
{
    // The copy keeps the loop valid while the list shrinks. A child that a hook has already
    // removed fails the parent check in removeChild.
    for (const auto& child : std::vector(children_))
        removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp)
{
    if (parent_)
        parent_->removeChild(this, cleanUp);
}

void Node::cleanUp()
{
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_)
        child->cleanUp();
}

void Node::onEnter()
{
    running_ = true;
    resume();
    // A child's hook may add or remove its siblings, or take this node off the stage.
    for (const auto& child : std::vector(children_))
        if (running_ && child->parent_ == this)
            child->onEnter();
}

// Children that never entered, or that a sibling's hook took away, are skipped, so exits stay
// paired with entries.
void Node::onExit()
{
    running_ = false;
    pause();
    for (const auto& child : std::vector(children_))
        if (child->running_ && child->parent_ == this)
            child->onExit();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    // Skips the whole subtree, including nodes with a global z-order, since these are only handed
    // over from their own visit.
    if (!visible_ || scale_.x == 0 || scale_.y == 0)
        return;
    const Transform toWorld = parentToWorld * getTransform();
    std::size_t next = 0;
    // One index serves both loops because the list is sorted: z-orders -1, 0 and 2 draw as -1,
    // this node, 0, 2.
    for (; next < children_.size() && children_[next]->z_ < 0; ++next)
        children_[next]->visit(renderer, toWorld);
    // Only the node's own drawing is put off. Its children are still visited in their normal turn.
    if (globalZ_ > 0)
        renderer.drawLast(this, toWorld, globalZ_);
    else
        draw(renderer, toWorld);
    for (; next < children_.size(); ++next)
        children_[next]->visit(renderer, toWorld);
}

} // namespace eng
