// One music channel and many effects, by file name. A missing file, or a machine with no sound device, is silent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng::Audio {

void playMusic(const std::string& file, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// False while paused.
bool isMusicPlaying();
/// The file that is playing or paused; empty when there is none.
std::string currentMusic();
/// Volumes run from 0 to 1.
void setMusicVolume(float volume);
float getMusicVolume();

/// The effect's id, which is never 0 when the file exists.
unsigned playEffect(const std::string& file, bool loop = false);
void stopEffect(unsigned id);
void stopAllEffects();
void preloadEffect(const std::string& file);
void setEffectsVolume(float volume);
float getEffectsVolume();
/// How many looping effects are sounding.
int loopingEffectCount();
/// Lets a test hear: called with the file of every effect that is played.
void observeEffects(std::function<void(const std::string&)> observer);

inline constexpr int kSampleRate = 44100;
/// Plays interleaved stereo samples, such as a video's sound track, as an effect.
unsigned playSamples(std::vector<std::int16_t> samples);

/// Holds every sound while the window is minimised.
void setSuspended(bool suspended);
void shutDown();

} // namespace eng::Audio
