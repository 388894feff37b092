/*
 * Checks that the sound settings outlive a restart, that muting remembers the wanted track, and
 * that the files behind the sound ids exist. Settings pass through the native user properties, so
 * a second SoundManager shows what was really stored. The stage records the effects played, while
 * Audio reports the music and the volumes in force.
 */
#include "frame/SoundManager.h"

#include "engine/core/Files.h"
#include "engine/media/Audio.h"
#include "frame/NativeBridge.h"
#include "tests/frame/ScreenTest.h"

using namespace eng;

using SoundManagerTest = ScreenTest;

TEST_F(SoundManagerTest, MuteAndSavedVolumesSurviveARestart)
{
    SoundManager before;
    before.setBgmVolume(0.3f);
    before.setSfxVolume(0.25f);
    before.saveCurrentSoundSetting();
    // Mute is stored by the setter itself. The music volume of 0.9 set after the save is not, so
    // the restart brings back 0.3.
    before.setMute(true);
    before.setBgmVolume(0.9f);
    restart();

    const SoundManager after;
    EXPECT_TRUE(after.isMuted());
    EXPECT_EQ(NativeBridge::getNativeUserProperty("bgmVolume"), "0.3");
    EXPECT_FLOAT_EQ(Audio::getMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Audio::getEffectsVolume(), 0.25f);
}

TEST_F(SoundManagerTest, AnUnreadableVolumeTakesItsDefault)
{
    // Some of these, such as nan, -1 and 1e99, do parse as numbers, so a check for failed parsing
    // alone would let them through.
    for (const char* text : {"", "loud", "nan", "-1", "1e99"}) {
        NativeBridge::setNativeUserProperty("bgmVolume", text);
        NativeBridge::setNativeUserProperty("sfxVolume", text);
        const SoundManager sound;
        EXPECT_EQ(sound.getBgmVolume(), 0.5f) << text;
        EXPECT_EQ(sound.getSfxVolume(), 1) << text;
    }
}

TEST_F(SoundManagerTest, UnmutingPlaysTheTrackThatWasLastAskedFor)
{
    SoundManager sound;
    sound.playBgm(Bgm::Menu);
    sound.setMute(true);
    EXPECT_FALSE(Audio::isMusicPlaying());
    // A muted effect isn't started, and playSfx returns 0 instead of a sound's id.
    EXPECT_EQ(sound.playSfx(Sfx::Bounce), 0u);
    EXPECT_THAT(stage.soundsPlayed(), testing::IsEmpty());
    sound.setMute(false);
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::currentMusic(), "bgm_menu.mp3");

    sound.setMute(true);
    // A track asked for while muted stays silent but replaces the remembered one, so unmuting
    // starts the mission track and not the menu track.
    sound.playBgm(Bgm::MissionNormal);
    EXPECT_FALSE(Audio::isMusicPlaying());
    sound.setMute(false);
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::currentMusic(), "bgm_mission_normal.mp3");
}

TEST_F(SoundManagerTest, OnlyAChangedEffectVolumePlaysASample)
{
    SoundManager sound;
    sound.setSfxVolume(1);
    sound.setSfxVolume(0.5f);
    // This id adds nothing to the list, and neither does setting the volume to 1, which it already
    // has. The one sample comes from the change to 0.5.
    sound.playSfx(static_cast<Sfx>(106));
    EXPECT_THAT(stage.soundsPlayed(), testing::ElementsAre("sfx_button_positive.mp3"));
}

TEST_F(SoundManagerTest, EverySoundIsPackaged)
{
    // The loops rely on the enumerators running without gaps up to Morph. One added after Morph
    // would not be covered until the bound is changed.
    for (int id = 0; id <= static_cast<int>(Sfx::Morph); ++id)
        EXPECT_TRUE(Files::exists(getSfxFile(static_cast<Sfx>(id)))) << id;
    for (Bgm track : {Bgm::Menu, Bgm::MissionNormal, Bgm::MissionBoss, Bgm::MissionBonus})
        EXPECT_TRUE(Files::exists(getBgmFile(track)));
    for (int group = 1; group <= static_cast<int>(SoundGroup::Morph); ++group) {
        for (const std::string& file : getSFXFilesForGroup(static_cast<SoundGroup>(group)))
            EXPECT_TRUE(Files::exists(file)) << file;
    }
}
