// The mixer really pulls our sounds: SDL's dummy audio driver runs the
// mixer's callback at the device's pace, and the post-mix count sees the
// frames and the loudness of what was played.
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NoteWriter.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

using namespace engine;

namespace {

// Waits up to ten seconds of real time for `done`: a busy machine starves the audio thread.
bool WaitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

PcmSound Beep(float seconds) {
    PcmSound beep = NoteWriter::Silence(seconds);
    NoteWriter::Add(beep, ToneNote{.hz = 440.0f, .held = seconds - 0.05f, .envelope = {0.01f, 0.0f, 1.0f, 0.04f},
                                   .gain = 0.5f});
    return beep;
}

class AudioDeviceTest : public ::testing::Test {
protected:
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = AudioDevice::Open(error);
        EXPECT_TRUE(device) << error;
    }
    ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    Engine engine;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioDeviceTest, TheMixerPullsFramesAndHearsWhatPlays) {
    ASSERT_TRUE(device);
    // Running, but nothing plays yet: frames go by, all of them silent.
    ASSERT_TRUE(WaitFor([&] { return device->framesMixed() > device->deviceRate() / 20; }));
    EXPECT_EQ(device->peakMixed(), 0.0f);

    const SoundId beep = device->Load(Beep(0.3f));
    ASSERT_TRUE(beep.valid());
    SoundVoice voice = device->Play(beep);
    EXPECT_TRUE(device->IsPlaying(voice));
    ASSERT_TRUE(WaitFor([&] { return device->peakMixed() > 0.2f; })) << "the beep never reached the mix";
    EXPECT_LE(device->peakMixed(), 0.55f) << "the beep was mixed louder than it was made";
    // A one-shot ends on its own; the voice then reads as stopped.
    EXPECT_TRUE(WaitFor([&] { return !device->IsPlaying(voice); }));
}

TEST_F(AudioDeviceTest, LoopsPlayUntilStoppedAndStoppingLeavesTheChannelsNextSoundAlone) {
    ASSERT_TRUE(device);
    const SoundId loop = device->Load(Beep(0.1f));
    const SoundId other = device->Load(Beep(0.5f));
    SoundVoice looping = device->Play(loop, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(device->IsPlaying(looping)) << "a 0.1 s loop stopped within 0.3 s";
    const SoundVoice stale = looping;
    device->Stop(looping);
    EXPECT_FALSE(device->IsPlaying(stale));
    EXPECT_FALSE(looping.sound.valid());
    // The freed channel goes to the next sound; the old voice cannot stop it.
    SoundVoice next = device->Play(other);
    SoundVoice old = stale;
    device->Stop(old);
    EXPECT_TRUE(device->IsPlaying(next));
}

TEST_F(AudioDeviceTest, MusicLoopsVolumesApplyAndUnknownSoundsPlayNothing) {
    ASSERT_TRUE(device);
    const MusicId music = device->LoadMusic(Beep(0.2f));
    ASSERT_TRUE(music.valid());
    device->PlayMusic(music);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(device->MusicPlaying()) << "a 0.2 s track stopped instead of looping";
    device->StopMusic();
    EXPECT_FALSE(device->MusicPlaying());

    device->SetEffectsVolume(1.7f);
    EXPECT_EQ(device->effectsVolume(), 1.0f);
    device->SetEffectsVolume(0.25f);
    EXPECT_EQ(device->effectsVolume(), 0.25f);

    EXPECT_FALSE(device->Play(SoundId{}).sound.valid());
    EXPECT_FALSE(device->Play(SoundId{99}).sound.valid());
    const SoundId beep = device->Load(Beep(0.2f));
    device->Unload(beep);
    EXPECT_FALSE(device->Play(beep).sound.valid());
}

TEST(AudioDeviceOpenTest, NoDeviceIsAOneLineErrorAndEachEngineStartsWithoutOne) {
    Engine engine;
    EXPECT_EQ(AudioDevice::Current(), nullptr);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_EQ(AudioDevice::Open(error), nullptr);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(error.find("No sound"), std::string::npos) << error;
    EXPECT_NE(error.find("plays on silent"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

}  // namespace
