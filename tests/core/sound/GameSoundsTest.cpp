// What the sound service plays, on SDL's dummy audio device: the music and
// the effects follow the player's settings at once and after a relaunch,
// and without a device nothing is made or played.
#include "core/sound/GameSounds.h"
#include "core/sound/SoundSettings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using namespace splashrun;

namespace {

// One in-memory store and one device last through the whole test, while the engine and the scene
// are replaced at every launch. Whatever survives a relaunch therefore comes from the store or
// from the device, not from a service that was kept alive.
class GameSoundsTest : public ::testing::Test {
protected:
    // The driver variable is set before the device opens, because SDL reads it at that moment. A
    // failed open can only be an EXPECT, as a constructor cannot use ASSERT, so each test asserts
    // the device again before using it.
    GameSoundsTest() : store(PreferenceStore::OpenInMemory()) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = AudioDevice::Open(error);
        EXPECT_TRUE(device) << error;
    }
    ~GameSoundsTest() override {
        Quit();
        unsetenv("SDL_AUDIODRIVER");
    }

    // A launch of the game: a run of its own over the same store and device.
    GameSounds& Launch(AudioDevice* audio) {
        // The former run ends before a new engine is made, so two never overlap. Store and device
        // are then put in place before the scene, which lets the sound component find both when it
        // is added.
        Quit();
        run = std::make_unique<Engine>();
        Preferences::Use(store.get());
        AudioDevice::Use(audio);
        scene = std::make_unique<Scene>();
        return scene->CreateObject("Sound").Add<GameSounds>();
    }
    void Quit() {
        // The scene is told to quit and destroyed while its engine still exists. With no scene
        // yet, or after an earlier Quit, the calls do nothing, so launch, test and destructor may
        // all use them.
        if (scene) scene->Quit();
        scene.reset();
        run.reset();
    }
    // SDL_mixer counts its effect channels here; music plays outside them and never adds to the
    // number.
    static int ChannelsPlaying() { return Mix_Playing(-1); }

    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<Engine> run;
    std::unique_ptr<Scene> scene;
};

TEST_F(GameSoundsTest, AFirstLaunchPlaysMusicAndEffectsAndTheSprayLoopsWhileSpraying) {
    ASSERT_TRUE(device);
    GameSounds& sounds = Launch(device.get());
    ASSERT_TRUE(sounds.loaded());
    EXPECT_TRUE(SoundSettings::SoundOn());
    EXPECT_TRUE(SoundSettings::MusicOn());
    EXPECT_TRUE(device->MusicPlaying());
    EXPECT_FLOAT_EQ(device->effectsVolume(), sounds.effectsVolume);

    GameSounds::Play(SoundCue::Coin);
    // The counts assume the coin is still sounding: 1 for the coin, 2 with the spray, 1 once the
    // spray stops, 2 with the win effect.
    EXPECT_EQ(ChannelsPlaying(), 1);
    GameSounds::SetSpraying(true);
    GameSounds::SetSpraying(true);  // every frame of the spray: still one loop
    EXPECT_EQ(ChannelsPlaying(), 2);
    GameSounds::SetSpraying(false);
    EXPECT_EQ(ChannelsPlaying(), 1);
    sounds.OnLevelWon();
    EXPECT_EQ(ChannelsPlaying(), 2);
}

TEST_F(GameSoundsTest, TurningSoundOffMutesAtOnceAndTheChoiceOutlivesARelaunch) {
    ASSERT_TRUE(device);
    Launch(device.get());
    GameSounds::SetSpraying(true);
    SoundSettings::SetSoundOn(false);
    GameSounds::ApplySettings();
    EXPECT_EQ(device->effectsVolume(), 0.0f);
    EXPECT_EQ(ChannelsPlaying(), 0) << "the spray kept hissing with sound off";
    // Both requests come after the mute and must take no channel at all; a volume of zero alone
    // would still leave them playing.
    GameSounds::Play(SoundCue::Splash);
    GameSounds::SetSpraying(true);
    EXPECT_EQ(ChannelsPlaying(), 0);
    EXPECT_TRUE(device->MusicPlaying()) << "sound off is the effects only";

    SoundSettings::SetMusicOn(false);
    GameSounds::ApplySettings();
    EXPECT_FALSE(device->MusicPlaying());

    // Nothing is set between this launch and the checks, so the silence can only come from the
    // stored choices.
    Launch(device.get());
    EXPECT_FALSE(SoundSettings::SoundOn());
    EXPECT_FALSE(device->MusicPlaying()) << "the music came back after a relaunch";
    EXPECT_EQ(device->effectsVolume(), 0.0f);
    EXPECT_EQ(store->GetInt(SoundSettings::SOUND_ON_KEY), 0);
    EXPECT_EQ(store->GetInt(SoundSettings::MUSIC_ON_KEY), 0);

    SoundSettings::SetMusicOn(true);
    SoundSettings::SetSoundOn(true);
    GameSounds::ApplySettings();
    EXPECT_TRUE(device->MusicPlaying());
    // One channel means the button alone: the spray requested before the relaunch does not return
    // with the sound.
    GameSounds::Play(SoundCue::Button);
    EXPECT_EQ(ChannelsPlaying(), 1);
}

TEST_F(GameSoundsTest, WithoutADeviceNothingIsMadeOrPlayedAndTheQuitStopsItAll) {
    ASSERT_TRUE(device);
    // The fixture's device stays open but is not handed to this run, so its music state and the
    // channel count would reveal sound that got out anyway.
    GameSounds& silent = Launch(nullptr);
    EXPECT_FALSE(silent.loaded());
    GameSounds::Play(SoundCue::Win);
    GameSounds::SetSpraying(true);
    GameSounds::ApplySettings();
    EXPECT_EQ(ChannelsPlaying(), 0);
    EXPECT_FALSE(device->MusicPlaying());

    Launch(device.get());
    GameSounds::SetSpraying(true);
    EXPECT_TRUE(device->MusicPlaying());
    const size_t loaded = device->loadedBytes();
    EXPECT_GT(loaded, 1000000u) << "sixteen seconds of music and seven effects";
    Quit();
    EXPECT_FALSE(device->MusicPlaying());
    EXPECT_EQ(ChannelsPlaying(), 0);
    EXPECT_EQ(device->loadedBytes(), 0u) << "a scene that ended left its sounds loaded";
}

}  // namespace
