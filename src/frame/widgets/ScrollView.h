// Shows a movable container through a clipped window, with dragging, momentum and a bounce back into range.
// The content offset is the container's position: y is 0 at the content's bottom and `minContainerOffset` at its top.
// It takes no touch while the container lies below that minimum, so put short content at the top.
#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Layer.h"

namespace uix {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

class ScrollView : public eng::Layer {
public:
    enum class Direction { Horizontal = 0, Vertical = 1, Both = 2 };

    /// 200 x 200, with an empty container; it follows the app to the background and back.
    static ScrollView* create();
    static ScrollView* create(eng::Size viewSize, eng::Node* container = nullptr);
    /// The usual list: vertical, and showing the top of the content.
    static ScrollView* createVertical(eng::Size viewSize, eng::Node* content);
    virtual bool init();
    bool initWithViewSize(eng::Size viewSize, eng::Node* container);

    /// Whether a scroll view around the node hides this point of the screen.
    static bool clipsAway(const eng::Node* node, eng::Vec2 world);

    /// Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }

    /// Replaces the container. Any other child added to the scroll view goes into the container.
    void setContainer(eng::Node* container);
    eng::Node* getContainer() const { return container_; }
    /// The container's size. The scroll view's own box, and its anchor, go by the view size.
    void setContentSize(eng::Size size) override;
    eng::Size getContentSize() const override;
    void setViewSize(eng::Size size);
    eng::Size getViewSize() const { return Layer::getContentSize(); }
    /// The window, on the screen.
    eng::Rect getViewRect() const;
    /// Whether a child of the container shows in the window.
    bool isNodeVisible(const eng::Node* node) const;

    void setContentOffset(eng::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(eng::Vec2 offset, float duration);
    eng::Vec2 getContentOffset() const { return container_->getPosition(); }
    eng::Vec2 minContainerOffset() const;
    eng::Vec2 maxContainerOffset() const { return {}; }
    /// Brings the offset back into range; content smaller than the view goes to its top left.
    void relocateContainer(bool animated);

    /// The scale is kept within the zoom limits, which are both 1.
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float duration);
    float getZoomScale() const { return container_->getScale(); }

    /// Either way, a drag in progress ends.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr; }
    bool isDragging() const { return dragging_; }

    /// These hold and release the container and each of its children.
    void pause(eng::Object* sender);
    void resume(eng::Object* sender);

    void onExit() override;
    void visit(eng::Renderer& renderer, const eng::Transform& parentToWorld) override;

protected:
    void attachChild(eng::Node* child, int z) override;

private:
    void updateInset();
    void notifyScrolled();
    void performedAnimatedScroll();
    void stoppedAnimatedScroll();
    void updateTweenAction(float scale);

    // ScrollViewDragging.cpp
    bool touchBegan(const eng::Touch& touch);
    void touchMoved(const eng::Touch& touch);
    void touchEnded();
    void cancelDrag();
    eng::Vec2 alongDirection(eng::Vec2 move) const;
    void dragBy(eng::Vec2 move);
    void deaccelerateScrolling();

    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Both;
    eng::Ref<eng::Node> container_;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    /// Whether the current touch caught the content while it was coasting.
    bool caughtCoasting_ = false;
    /// How far momentum may carry the offset before it bounces back.
    eng::Vec2 maxInset_;
    eng::Vec2 minInset_;
    /// The last move, which is the momentum on release.
    eng::Vec2 scrollDistance_;
    eng::Vec2 touchPoint_;
    eng::Weak<eng::TouchListener> listener_;
};

} // namespace uix
