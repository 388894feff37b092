// The behaviour that Button and IconButton share: a normal and a pressed picture, a tap sound, and a handler guarded
// against drags and double taps. A button swallows the touches that it takes, whether it is visible or not.
#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/NineSlice.h"
#include "frame/Sounds.h"
#include "frame/widgets/Tap.h"

#include <optional>

class ButtonBase : public eng::Node {
public:
    /// Unless rapid taps are allowed, a tap within 0.35 s of the last one, or of the button's creation, is ignored.
    void setOnTouch(TapHandler handler, bool allowRapidTaps = false);
    TapHandler getOnTouch() const { return onTouch_; }
    /// `std::nullopt` makes the tap silent.
    void setSound(std::optional<Sfx> sound) { sound_ = sound; }

    /// An inactive button is grey and lets touches pass. Does nothing if touch is already enabled or disabled so.
    void setActive(bool active);
    /// As `setActive`, without the change of look.
    void setEnableTouch(bool enable) { touchEnabled_ = enable; }
    bool isTouchEnabled() const { return touchEnabled_; }

    /// These fade the normal picture alone, in 0.1 s.
    void fadeOut();
    void fadeIn();

    /// Stretches the pictures and centres everything again.
    void setContentSize(eng::Size size) override;
    virtual void adjustElementsPos();

    eng::NineSlice* getNormalPicture() const { return normal_; }
    eng::NineSlice* getPressedPicture() const { return pressed_; }
    eng::TouchListener* getListener() const { return listener_; }

protected:
    /// `className` is for the log.
    explicit ButtonBase(const char* className) : className_(className) {}

    /// Takes the pictures, `widthFactor` times as wide as their files, and starts listening. False if one is null.
    bool initWithPictures(eng::NineSlice* normal, eng::NineSlice* pressed, float widthFactor);
    virtual void showPressed(bool pressed);
    virtual void showActive(bool active);

private:
    bool isInside(const eng::Touch& touch) const;
    bool touchBegan(const eng::Touch& touch);
    void touchMoved(const eng::Touch& touch);
    void touchEnded(const eng::Touch& touch);
    void greyAgainIfDisabled();

    const char* className_;
    eng::Weak<eng::TouchListener> listener_;
    TapHandler onTouch_;
    bool touchEnabled_ = true;
    bool dragged_ = false;
    bool allowRapidTaps_ = false;
    eng::Vec2 touchStart_;
    std::int64_t lastReleaseTime_ = 0;
    std::optional<Sfx> sound_ = Sfx::ButtonPositive;
    eng::Ref<eng::NineSlice> normal_;
    eng::Ref<eng::NineSlice> pressed_;
};
