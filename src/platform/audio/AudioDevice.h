#pragma once
// The sound output of a windowed run: the audio device opened through the
// mixer, the sounds loaded into it, effects played on its channels and one
// looping music track. A headless run opens none; the game asks
// AudioDevice::Current() and plays nothing when there is none.
//
//   auto device = AudioDevice::Open(error);     // nullptr: warn with `error`, play on silent
//   AudioDevice::Use(device.get());             // the current engine's device
//   SoundId coin = device->Load(pcm);  device->Play(coin);
#include "platform/audio/PcmSound.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct SoundId {
    int index = -1;
    bool valid() const { return index >= 0; }
};

struct MusicId {
    int index = -1;
    bool valid() const { return index >= 0; }
};

// One sound playing on one channel; stopping it later leaves alone whatever
// else the channel plays by then.
struct SoundVoice {
    int channel = -1;
    SoundId sound;
};

class AudioDevice {
public:
    static constexpr int CHANNELS = 16;

    // nullptr and a one-line `error` when no audio device can be opened.
    static std::unique_ptr<AudioDevice> Open(std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The current engine's device, or none (headless, tests, no device).
    static AudioDevice* Current();
    // The caller keeps ownership and must Use(nullptr) before closing the device.
    static void Use(AudioDevice* device);

    SoundId Load(const PcmSound& sound);
    void Unload(SoundId sound);
    // An invalid voice when the sound is unknown or every channel is busy.
    SoundVoice Play(SoundId sound, bool looping = false);
    void Stop(SoundVoice& voice);
    bool IsPlaying(const SoundVoice& voice) const;
    // 0..1 for every effect channel.
    void SetEffectsVolume(float volume);
    float effectsVolume() const { return _effectsVolume; }

    MusicId LoadMusic(const PcmSound& sound);
    void UnloadMusic(MusicId music);
    // Loops until stopped; replaces the music playing.
    void PlayMusic(MusicId music);
    void StopMusic();
    bool MusicPlaying() const;
    void SetMusicVolume(float volume);

    // What the device pulled through the mixer since it opened, counted after
    // mixing on the audio thread: frames, and the loudest sample (0..1).
    long long framesMixed() const { return _framesMixed.load(); }
    float peakMixed() const { return static_cast<float>(_peakMixed.load()) / 32767.0f; }
    int deviceRate() const { return _rate; }
    // Bytes held by the loaded effects and music.
    size_t loadedBytes() const;

private:
    struct Track {
        std::vector<uint8_t> wav;  // the music reads from it while it plays
        Mix_Music* music = nullptr;
    };
    AudioDevice() = default;
    static void CountMixed(void* device, uint8_t* stream, int length);
    Mix_Chunk* Chunk(SoundId sound) const;

    std::vector<Mix_Chunk*> _chunks;
    std::vector<std::unique_ptr<Track>> _tracks;
    float _effectsVolume = 1.0f;
    int _rate = 0;
    int _channels = 0;
    std::atomic<long long> _framesMixed{0};
    std::atomic<int> _peakMixed{0};
};

}  // namespace engine
