// The mute switch and the two volume sliders, for the menu screen and the battle's pause menu. Changes are heard at
// once; the volumes are stored on CLOSE.
#pragma once

#include "frame/popups/Popup.h"

#include <string>

namespace eng {
class Slider;
}
class Button;

class AudioSettingsPopup : public Popup {
public:
    static AudioSettingsPopup* create();
    bool init();

    /// Shows the current settings.
    void open() override;

private:
    void setupPopup();
    void addCaption(const std::string& text, float height);
    void addMuteSwitch();
    eng::Slider* addSlider(const std::string& name, float height);
    void showMuted(bool muted);
    static void onBgmVolumeChanged(float value);
    static void onSfxVolumeChanged(float value);

    eng::Ref<Button> onButton_;
    eng::Ref<Button> offButton_;
    eng::Ref<eng::Slider> bgmSlider_;
    eng::Ref<eng::Slider> sfxSlider_;
};
