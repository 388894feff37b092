// An invisible area that reports taps and long presses. It swallows the touches that it takes unless told otherwise.
#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Sprite.h"
#include "frame/widgets/Tap.h"

class TouchNode : public eng::Node {
public:
    static TouchNode* create();
    static TouchNode* create(eng::Size size);
    virtual bool init();

    /// Wall-clock nanoseconds of the last handled release of any touch node. A tap within 0.35 s of it is ignored.
    static inline std::int64_t tappedTime = 0;

    TapHandler onTouch;
    /// Called after 0.6 s of holding; the release that follows is no tap.
    std::function<void()> onLongPressed;
    /// Hands on every tap, however soon after the last.
    bool skipTapInterval = false;
    /// The area that takes touches, in this node's space. Left empty, it becomes the content rectangle at the first
    /// touch and does not follow later changes of size.
    eng::Rect touchableRect;

    TapHandler getOnTouch() const { return onTouch; }
    std::function<void()> getOnLongPressed() const { return onLongPressed; }
    eng::TouchListener* getListener() const { return listener_; }
    /// The node's scaled rectangle, placed on the screen.
    eng::Rect getTouchableRect() const;

    void enableSwallowTouch(bool swallow) { listener_->swallows = swallow; }
    /// False drops the tap or long press in progress; the next touch counts again.
    void enableTouch(bool enable) { tapPending_ = enable; }
    /// Whether a ring above the finger shows a long press filling up.
    void enableAnimation(bool enable) { animationEnabled_ = enable; }

    void onEnter() override;
    void onExit() override;

private:
    bool touchBegan(const eng::Touch& touch);
    void touchMoved(const eng::Touch& touch);
    void touchEnded();
    void reportTap();
    void dropTouch();
    void startHoldCounter();
    void stopHoldCounter();
    void scheduleTouchHoldCounter(float elapsed);
    static void setupLongHoldAnimation(eng::Node* node);

    float holdTime_ = 0;
    eng::Vec2 touchStart_;
    bool animationEnabled_ = false;
    bool tapPending_ = true;
    eng::Ref<eng::Sprite> progressRing_;
    eng::Weak<eng::TouchListener> listener_;
};
