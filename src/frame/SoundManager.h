#pragma once

#include "frame/Sounds.h"

/// Plays all music and effects, and keeps the player's mute choice and volumes between runs. Main thread only.
class SoundManager {
public:
    /// Names a playing effect; 0 stands for none.
    using EffectId = unsigned;

    static SoundManager* getInstance();

    /// Starts from the stored settings. The game shares the one behind `getInstance`.
    SoundManager();

    /// Without `restart`, the current track resumes if muting paused it.
    void playBgm(Bgm track, bool loop = true, bool restart = false);
    void stopBgm();

    EffectId playSfx(Sfx effect, bool loop = false);
    void stopSfx(EffectId id);
    void stopAllSfx();
    void preloadSound(SoundGroup group);

    /// Stores the choice at once.
    void setMute(bool mute);
    bool isMuted() const { return muted_; }

    /// The volumes, 0 to 1, are stored only by `saveCurrentSoundSetting`.
    void setBgmVolume(float volume);
    /// Plays a sample at the new volume.
    void setSfxVolume(float volume);
    float getBgmVolume() const { return bgmVolume_; }
    float getSfxVolume() const { return sfxVolume_; }
    void saveCurrentSoundSetting();

private:
    Bgm currentBgm_ = Bgm::None;
    bool muted_ = false;
    float bgmVolume_ = 0;
    float sfxVolume_ = 0;
    bool bgmPaused_ = false;
};

/// Plays an effect once.
inline void playSound(Sfx effect)
{
    SoundManager::getInstance()->playSfx(effect);
}
