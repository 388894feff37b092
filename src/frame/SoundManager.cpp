/*
 * Plays music and effects through `Audio`, subject to one mute flag. The constructor reads the
 * stored settings, hands the volumes to the engine and preloads the menu sounds. `currentBgm_` is
 * remembered even while muted, so that unmuting can play it, and `bgmPaused_` decides whether that
 * resumes the track or starts it anew.
 */
#include "frame/SoundManager.h"

#include "engine/core/Text.h"
#include "engine/media/Audio.h"
#include "frame/NativeBridge.h"

#include <charconv>

using namespace eng;

namespace {

constexpr const char* kMutedKey = "isMuted";
constexpr const char* kBgmVolumeKey = "bgmVolume";
constexpr const char* kSfxVolumeKey = "sfxVolume";
constexpr float kDefaultBgmVolume = 0.5f;
constexpr float kDefaultSfxVolume = 1;

bool storedMute()
{
    // An empty text means unmuted; other texts except "false", even "0", mean muted.
    const std::string text = NativeBridge::getNativeUserProperty(kMutedKey);
    return !text.empty() && text != "false";
}

float storedVolume(const char* key, float fallback)
{
    const std::string text = NativeBridge::getNativeUserProperty(key);
    float volume = 0;
    const bool parsed = std::from_chars(text.data(), text.data() + text.size(), volume).ec == std::errc();
    // Empty, unreadable or out-of-range text gives the fallback: "1.5" is parsed but rejected.
    return parsed && volume >= 0 && volume <= 1 ? volume : fallback;
}

} // namespace

SoundManager* SoundManager::getInstance()
{
    static SoundManager instance;
    return &instance;
}

SoundManager::SoundManager()
    : muted_(storedMute()), bgmVolume_(storedVolume(kBgmVolumeKey, kDefaultBgmVolume)),
      sfxVolume_(storedVolume(kSfxVolumeKey, kDefaultSfxVolume))
{
    Audio::setMusicVolume(bgmVolume_);
    Audio::setEffectsVolume(sfxVolume_);
    preloadSound(SoundGroup::Menu);
}

void SoundManager::playBgm(Bgm track, bool loop, bool restart)
{
    // Must be worked out before `currentBgm_` is overwritten.
    const bool resumable = bgmPaused_ && track == currentBgm_;
    currentBgm_ = track;
    if (muted_ || track == Bgm::None) {
        // While muted, asking for the paused track keeps it resumable; asking for another makes
        // unmuting start that one from its beginning.
        bgmPaused_ = resumable;
        return;
    }
    bgmPaused_ = false;
    if (resumable && !restart)
        Audio::resumeMusic();
    else
        Audio::playMusic(getBgmFile(track), loop);
}

void SoundManager::stopBgm()
{
    // Otherwise the next request for this track would try to resume music that was stopped.
    bgmPaused_ = false;
    Audio::stopMusic();
}

SoundManager::EffectId SoundManager::playSfx(Sfx effect, bool loop)
{
    const std::string file = getSfxFile(effect);
    return muted_ || file.empty() ? 0 : Audio::playEffect(file, loop);
}

void SoundManager::stopSfx(EffectId id)
{
    Audio::stopEffect(id);
}

void SoundManager::stopAllSfx()
{
    Audio::stopAllEffects();
}

void SoundManager::preloadSound(SoundGroup group)
{
    for (const std::string& file : getSFXFilesForGroup(group))
        Audio::preloadEffect(file);
}

void SoundManager::setMute(bool mute)
{
    if (mute == muted_)
        return;
    muted_ = mute;
    if (mute) {
        stopAllSfx();
        // Music that is not playing must not be marked as paused, or unmuting would resume instead
        // of starting it.
        if (Audio::isMusicPlaying()) {
            Audio::pauseMusic();
            bgmPaused_ = true;
        }
    } else {
        playBgm(currentBgm_);
    }
    NativeBridge::setNativeUserProperty(kMutedKey, mute ? "true" : "false");
}

void SoundManager::setBgmVolume(float volume)
{
    if (volume == bgmVolume_)
        return;
    Audio::setMusicVolume(volume);
    bgmVolume_ = volume;
}

void SoundManager::setSfxVolume(float volume)
{
    // An unchanged value returns here, so it does not sound the sample again.
    if (volume == sfxVolume_)
        return;
    Audio::setEffectsVolume(volume);
    sfxVolume_ = volume;
    playSfx(Sfx::ButtonPositive);
}

void SoundManager::saveCurrentSoundSetting()
{
    NativeBridge::setNativeUserProperty(kBgmVolumeKey, format("%g", bgmVolume_));
    NativeBridge::setNativeUserProperty(kSfxVolumeKey, format("%g", sfxVolume_));
}
