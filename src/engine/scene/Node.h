// A node of the scene graph: a transform, children, and the actions, timers and listeners that run while it is on
// stage. docs/engine.md gives the rules for order and lifetime.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Layout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Action;
class Listener;
class Playback;
class Renderer;
class Timer;
class TouchListener;
enum class Key;

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    static Node* create(Size size);
    Node();
    ~Node() override;

    // Geometry

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }

    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return contentSize_.at(anchor_.x, anchor_.y); }
    virtual void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    /// When set, the position is that of the bottom left corner; scaling and turning still pivot on the anchor.
    void setIgnoresAnchorForPosition(bool ignore) { ignoresAnchor_ = ignore; }
    bool ignoresAnchorForPosition() const { return ignoresAnchor_; }

    Transform getTransform() const;
    Transform getWorldTransform() const;
    /// The scaled, turned content rectangle in the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// Under a scale of 0 the result lies far outside every rectangle.
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// Where the anchor point is on screen.
    Vec2 getWorldPosition() const { return convertToWorldSpace(getAnchorPointInPoints()); }
    /// Whether a screen point lies in the content rectangle; visibility plays no part.
    bool hitTest(Vec2 world) const;

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    /// 0 to 255.
    int getOpacity() const { return color_.a; }
    virtual void setOpacity(int opacity);
    Color3 getColor() const { return color_.rgb(); }
    virtual void setColor(Color3 color) { color_ = {color, color_.a}; }
    /// Whether the children are multiplied by this node's opacity or colour.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    /// The own colour and opacity with what cascades from above.
    Color4 getDisplayedColor() const;

    // Tree

    int getTag() const { return tag_; }
    virtual void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    int getZOrder() const { return z_; }
    /// A changed z-order puts the node last among its equals.
    void setZOrder(int z);
    /// Above 0, the node is drawn after the whole tree, unclipped.
    void setGlobalZOrder(float z) { globalZ_ = z; }

    Node* getParent() const { return parent_; }
    /// The hook that `addChild` calls once the z-order is set, and removal calls with null.
    virtual void setParent(Node* parent) { parent_ = parent; }

    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    template <class T = Node>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* getChildByName(std::string_view name) const
    {
        return dynamic_cast<T*>(findChild(name));
    }

    /// A null child is ignored; one that has a parent is taken from it. The z-order and tag stay unless given.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    /// Anchors and places a child, adds it and returns it. A null child stays null.
    template <class T>
    T* add(T* child, Vec2 anchor, Place place, int z = 0)
    {
        addPlaced(child, anchor, place, z);
        return child;
    }

    /// A removed node lives to the end of the frame. Clean-up stops the actions and timers of its whole subtree.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag) { removeChild(findChild(tag)); }
    void removeChildByName(std::string_view name) { removeChild(findChild(name)); }
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    void cleanUp();

    // Stage

    /// Overrides call these.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    /// Holds this node's own actions, timers and listeners. Entering the stage resumes, leaving it pauses.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isPaused() const { return paused_; }

    // Actions (engine/action/Actions.h) and timers

    void runAction(const Action& action, int tag = kNoTag);
    /// Calls back after a delay. It is an action: it waits while off stage, and stopping the actions cancels it.
    void after(float seconds, std::function<void()> callback, int tag = kNoTag);
    bool hasAction(int tag) const;
    int getActionCount() const;
    /// Stops the first action with the tag.
    void stopActionByTag(int tag);
    void stopAllActions();

    /// Has `update` called once a frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// A named timer; an interval of 0 is every frame. Scheduling a name again replaces the earlier timer.
    void schedule(const std::string& name, float interval, std::function<void(float)> callback);
    void scheduleOnce(const std::string& name, float delay, std::function<void()> callback);
    bool isScheduled(const std::string& name) const;
    void unschedule(const std::string& name);
    void unscheduleAll();

    // Listeners (engine/input/Listener.h): the node owns them; keep a Weak to remove or disable one.

    /// Adds a touch listener whose handlers the caller then sets.
    TouchListener* listenToTouches(bool swallow);
    Listener* listenToKeys(std::function<void(Key)> onReleased);
    Listener* listenTo(std::string event, std::function<void()> callback);
    void removeAllListeners();
    const std::vector<Ref<Listener>>& getListeners() const { return listeners_; }

    // Drawing

    /// Draws the node and its subtree under the parent's world transform.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws the node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

protected:
    /// The hook behind every way of adding a child.
    virtual void attachChild(Node* child, int z);

private:
    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    void addPlaced(Node* child, Vec2 anchor, Place place, int z);
    void insertInOrder(Node* child);
    void addListener(Listener* listener);
    void setPaused(bool paused);
    Timer& timerNamed(const std::string& name);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    Color4 color_;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool running_ = false;
    bool paused_ = true;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Listener>> listeners_;
    std::vector<std::shared_ptr<Playback>> actions_;
    std::map<std::string, std::unique_ptr<Timer>> timers_;
};

} // namespace eng
