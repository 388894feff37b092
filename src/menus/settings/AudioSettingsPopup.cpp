/*
 * Lets the player mute the sound and set the music and effects volumes. Changes go to the sound
 * manager at once, so they can be heard while the popup is open, and CLOSE then saves them. The
 * controls are built in init(), but they take their real state from the sound manager each time
 * open() runs.
 */
#include "menus/settings/AudioSettingsPopup.h"

#include "engine/ui/Slider.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <cmath>

using namespace eng;

namespace {

constexpr Size kSize{280, 260};
// Where the sliders stand from their creation until open() gives them the current volumes.
constexpr float kInitialVolume = 0.5f;

SoundManager& sound()
{
    return *SoundManager::getInstance();
}

// Rounds to two decimals, so 0.456 becomes 0.46 and the fine steps of a drag are not passed on.
float toHundredths(float value)
{
    return std::round(value * 100) / 100;
}

} // namespace

AudioSettingsPopup* AudioSettingsPopup::create()
{
    return make<AudioSettingsPopup>();
}

bool AudioSettingsPopup::init()
{
    if (!Popup::init())
        return false;
    setContentSize(kSize);
    setupPopup();
    return true;
}

void AudioSettingsPopup::setupPopup()
{
    add(outlinedLabel(Util::LS("AUDIO SETTINGS"), 16), Anchor::TopMiddle, at(0.5f, 0.95f));
    addCaption(Util::LS("AUDIO"), 0.8f);
    addMuteSwitch();

    addCaption(Util::LS("MUSIC"), 0.6f);
    bgmSlider_ = addSlider("musicSlider", 0.625f);
    // Attached after addSlider() has set the initial value, so that value is not sent to the sound
    // manager as the player's choice.
    bgmSlider_->onValueChanged = &onBgmVolumeChanged;

    addCaption(Util::LS("SFX"), 0.4f);
    sfxSlider_ = addSlider("effectsSlider", 0.425f);
    sfxSlider_->onValueChanged = &onSfxVolumeChanged;

    auto* closeButton = textButton(ButtonType::Confirm, Util::LS("CLOSE"));
    onTap(add(closeButton, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 15)), [this] {
        // The tap handlers and sliders above only change the running sound; this is the one place
        // in the popup that asks for the setting to be saved.
        sound().saveCurrentSoundSetting();
        close();
    });
}

void AudioSettingsPopup::addCaption(const std::string& text, float height)
{
    add(outlinedLabel(text, 14), Anchor::TopLeft, at(0.1f, height));
}

void AudioSettingsPopup::addMuteSwitch()
{
    // Both faces share one spot and showMuted() lets one be seen at a time. A face is labelled
    // with the present state and its tap brings the opposite, so ON is the one that mutes.
    const auto addFace = [this](ButtonType type, const std::string& text, bool mutes) {
        Button* face = add(textButton(type, text, {40, 0}), Anchor::TopRight, at(0.475f, 0.825f));
        onTap(face, [this, mutes] {
            showMuted(mutes);
            sound().setMute(mutes);
        });
        return face;
    };
    onButton_ = addFace(ButtonType::Secondary, Util::LS("ON"), true);
    offButton_ = addFace(ButtonType::Cancel, Util::LS("OFF"), false);
}

Slider* AudioSettingsPopup::addSlider(const std::string& name, float height)
{
    auto* slider = Slider::create("sound_slider.png", "transparent.png", "slider_bar_thumb.png");
    slider->setName(name);
    slider->setValue(kInitialVolume);
    return add(slider, Anchor::TopLeft, at(0.35f, height));
}

void AudioSettingsPopup::open()
{
    Popup::open();
    // Read on every opening, since the sound may have been changed elsewhere since the popup was
    // built.
    showMuted(sound().isMuted());
    bgmSlider_->setValue(sound().getBgmVolume());
    sfxSlider_->setValue(sound().getSfxVolume());
}

// By scale, since a button that is merely invisible still takes touches.
void AudioSettingsPopup::showMuted(bool muted)
{
    // Exactly one face has scale 1 and the other 0, so the two can't both take the same touch.
    onButton_->setScale(muted ? 0 : 1);
    offButton_->setScale(muted ? 1 : 0);
}

void AudioSettingsPopup::onBgmVolumeChanged(float value)
{
    sound().setBgmVolume(toHundredths(value));
}

void AudioSettingsPopup::onSfxVolumeChanged(float value)
{
    sound().setSfxVolume(toHundredths(value));
}
