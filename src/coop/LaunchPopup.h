// The popup that counts down to a co-op launch.
#pragma once

#include "frame/popups/Popup.h"

class GameLabel;

class LaunchPopup : public Popup {
public:
    static constexpr int kSeconds = 5;
    /// The name under which a screen schedules its one-second tick.
    static constexpr const char* kTick = "launch countdown";

    static LaunchPopup* create();
    bool init();

    /// Shows one second less, and returns the seconds that are left.
    int countDown();

private:
    int seconds_ = kSeconds;
    eng::Ref<GameLabel> secondsLabel_;
};
