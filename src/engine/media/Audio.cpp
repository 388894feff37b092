/*
 * Plays one music track and up to 32 effects at a time through SDL_mixer. The first call that
 * needs the shared `Mixer` opens the device. Effects go from a file name to a path, to a cached
 * chunk, to a channel, and the record kept for that channel is what stopping and counting work
 * from. Without a device the volumes, the music's name and the effect ids are still kept, so
 * callers get the same answers in silence.
 */
#include "engine/media/Audio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

namespace eng::Audio {

namespace {

constexpr int kChannelCount = 32;

// What was last started on a channel. The record outlasts an effect that ends by itself, and its
// share of the chunk keeps the samples alive while the mixer reads them.
struct Channel {
    unsigned id = 0;
    bool looping = false;
    std::shared_ptr<Mix_Chunk> chunk;
};

struct Mixer {
    bool open = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::string musicFile;
    bool musicPaused = false;
    // Mix_FreeMusic halts the track if it is playing, so resetting this pointer is enough to stop
    // the music.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
    std::array<Channel, kChannelCount> channels;
    unsigned lastId = 0;
    std::function<void(const std::string&)> observer;

    Mixer()
    {
        // No changes are allowed, so that SDL converts for the device and samples are always in our own format.
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
        if (open)
            Mix_AllocateChannels(kChannelCount);
    }
};

Mixer& mixer()
{
    static auto* instance = new Mixer;
    return *instance;
}

// 0.5 becomes 64 of 128, and 2 is clamped to 128. The volume getters return the number as it was
// set, before clamping.
int toMixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

// An empty name means no sound and is not reported; a name that leads nowhere is.
std::string locate(const std::string& file)
{
    auto path = Files::find(file);
    if (path.empty() && !file.empty())
        MissingAssets::report(file);
    return path;
}

// A file that fails to load leaves a null entry in the cache, so the next call tries it again.
std::shared_ptr<Mix_Chunk> chunkAt(const std::string& path)
{
    if (!mixer().open || path.empty())
        return nullptr;
    auto& chunk = mixer().chunks[path];
    if (!chunk)
        chunk.reset(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    return chunk;
}

/// A free channel, or else the one with the oldest effect that would end by itself.
int channelToUse()
{
    if (const int free = Mix_GroupAvailable(-1); free >= 0)
        return free;
    const auto& channels = mixer().channels;
    // Pairs compare `looping` first, and false sorts before true. Among a loop with id 1 and
    // single effects with ids 5 and 3, the one with id 3 gives way; a loop is cut off only when
    // all the channels loop.
    const auto oldest =
        std::ranges::min_element(channels, {}, [](const Channel& c) { return std::pair(c.looping, c.id); });
    return static_cast<int>(oldest - channels.begin());
}

// Uses up an id even when there is nothing to play, so a caller cannot tell silence from sound.
unsigned start(std::shared_ptr<Mix_Chunk> chunk, bool loop)
{
    const unsigned id = ++mixer().lastId;
    if (!chunk)
        return id;
    const int channel = channelToUse();
    Mix_Volume(channel, toMixerVolume(mixer().effectsVolume));
    // Starting the new chunk takes the channel away from the old one. Only then may the record be
    // replaced, as that can free the old samples.
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    mixer().channels[static_cast<std::size_t>(channel)] = {id, loop, std::move(chunk)};
    return id;
}

template <class Predicate>
void stopEffectsIf(Predicate matches)
{
    for (int index = 0; Channel & channel : mixer().channels) {
        if (channel.chunk && matches(channel)) {
            // Halted before the record is cleared, since clearing may free the samples being
            // played.
            Mix_HaltChannel(index);
            channel = {};
        }
        ++index;
    }
}

} // namespace

void playMusic(const std::string& file, bool loop)
{
    // The old track stops even if the new file turns out to be missing.
    stopMusic();
    const auto path = locate(file);
    if (path.empty())
        return;
    mixer().musicFile = file;
    if (mixer().open)
        mixer().music.reset(Mix_LoadMUS(path.c_str()));
    // Mix_PlayMusic counts plays, so 1 is once, whereas Mix_PlayChannel counts repeats and takes 0
    // for once.
    if (mixer().music)
        Mix_PlayMusic(mixer().music.get(), loop ? -1 : 1);
}

void stopMusic()
{
    mixer().music.reset();
    mixer().musicFile.clear();
    mixer().musicPaused = false;
}

void pauseMusic()
{
    mixer().musicPaused = true;
    if (mixer().music)
        Mix_PauseMusic();
}

void resumeMusic()
{
    mixer().musicPaused = false;
    if (mixer().music)
        Mix_ResumeMusic();
}

bool isMusicPlaying()
{
    // Mix_PlayingMusic also says yes for paused music, hence our own flag.
    return mixer().music && !mixer().musicPaused && Mix_PlayingMusic();
}

std::string currentMusic()
{
    return mixer().musicFile;
}

void setMusicVolume(float volume)
{
    mixer().musicVolume = volume;
    if (mixer().open)
        Mix_VolumeMusic(toMixerVolume(volume));
}

float getMusicVolume()
{
    return mixer().musicVolume;
}

unsigned playEffect(const std::string& file, bool loop)
{
    const auto path = locate(file);
    if (path.empty())
        return 0;
    if (mixer().observer)
        mixer().observer(file);
    return start(chunkAt(path), loop);
}

unsigned playSamples(std::vector<std::int16_t> samples)
{
    if (!mixer().open || samples.empty())
        return start(nullptr, false);
    // The mixer plays from our memory, so the chunk's deleter keeps it.
    auto kept = std::make_shared<std::vector<std::int16_t>>(std::move(samples));
    // The length is in bytes, two to a sample: a second of stereo is 88200 samples, or 176400
    // bytes.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(kept->data()), static_cast<Uint32>(kept->size() * 2));
    return start({chunk, [kept](Mix_Chunk* done) { Mix_FreeChunk(done); }}, false);
}

void stopEffect(unsigned id)
{
    stopEffectsIf([id](const Channel& channel) { return channel.id == id; });
}

void stopAllEffects()
{
    stopEffectsIf([](const Channel&) { return true; });
}

// Looks the file up directly, so a missing one is not reported until it is played.
void preloadEffect(const std::string& file)
{
    chunkAt(Files::find(file));
}

void setEffectsVolume(float volume)
{
    mixer().effectsVolume = volume;
    if (mixer().open)
        Mix_Volume(-1, toMixerVolume(volume));
}

float getEffectsVolume()
{
    return mixer().effectsVolume;
}

int loopingEffectCount()
{
    // A loop never ends by itself, so its record stays exact; records of finished single effects
    // do not count.
    return static_cast<int>(std::ranges::count_if(mixer().channels, &Channel::looping));
}

void observeEffects(std::function<void(const std::string&)> observer)
{
    mixer().observer = std::move(observer);
}

void setSuspended(bool suspended)
{
    if (!mixer().open)
        return;
    if (suspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
        return;
    }
    Mix_Resume(-1);
    // Music that the game paused before the window was minimised stays paused afterwards.
    if (!mixer().musicPaused)
        Mix_ResumeMusic();
}

// Music and chunks are freed while the device is still open. The mixer is not opened again, so
// later sounds are silent, and a second call skips the closing.
void shutDown()
{
    stopMusic();
    stopAllEffects();
    mixer().chunks.clear();
    if (std::exchange(mixer().open, false))
        Mix_CloseAudio();
}

} // namespace eng::Audio
