/*
 * Plays sound effects and music through SDL_mixer and keeps count of what was mixed. Open starts
 * the SDL audio subsystem and the device, and the destructor closes them in reverse. Load and
 * LoadMusic encode a PcmSound as WAV in memory, hand it to the mixer and return an index into
 * _chunks or _tracks, which playing and unloading look up. Unloading empties a slot without
 * removing it, so other ids stay right and an old id finds nothing. CountMixed is called by the
 * mixer on the audio thread, which is why its totals are atomics.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/WavEncoding.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
// About 23 ms a buffer: a tap's sound follows the tap.
constexpr int BUFFER_FRAMES = 1024;

// Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64, and 1.7 is clamped to 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = fmt::format("No sound: the audio system cannot start ({}); the game plays on silent", SDL_GetError());
        return nullptr;
    }
    // The device's own format: SDL converts for it, so the sounds keep one shape.
    if (Mix_OpenAudioDevice(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        error = fmt::format("No sound: no audio device can be opened ({}); the game plays on silent", Mix_GetError());
        // Balances the SDL_InitSubSystem above, as no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    Uint16 format = 0;
    // Reads back what the device was really opened with; the frame count and the seconds logged at
    // the end are worked out from these numbers.
    Mix_QuerySpec(&device->_rate, &format, &device->_channels);
    Mix_AllocateChannels(CHANNELS);
    // The mixer keeps this raw pointer, so it is handed over once _channels is known, and the
    // destructor has to take it back.
    Mix_SetPostMix(&AudioDevice::CountMixed, device.get());
    Log::Info("audio {} Hz, {} channels, {} effect channels ({})", device->_rate, device->_channels, CHANNELS,
              SDL_GetCurrentAudioDriver());
    return device;
}

AudioDevice::~AudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Unhooked before the members go away, since the callback writes into this object. It also
    // settles the count logged below: 441000 frames at 44100 Hz read as 10.00 s.
    Mix_SetPostMix(nullptr, nullptr);
    for (Mix_Chunk* chunk : _chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (const auto& track : _tracks) {
        if (track && track->music) Mix_FreeMusic(track->music);
    }
    Log::Info("audio closed after mixing {:.2f} s (loudest sample {:.2f})",
              _rate ? static_cast<double>(_framesMixed.load()) / _rate : 0.0, peakMixed());
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() { return Engine::Current()._audio; }

// The engine holds a plain pointer: ownership stays with the caller, who has to replace it before
// destroying the device.
void AudioDevice::Use(AudioDevice* device) { Engine::Current()._audio = device; }

void AudioDevice::CountMixed(void* device, uint8_t* stream, int length) {
    auto* self = static_cast<AudioDevice*>(device);
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    // The length is in bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
    const int count = length / static_cast<int>(sizeof(int16_t));
    int peak = self->_peakMixed.load(std::memory_order_relaxed);
    // The absolute value of -32768 is 32768, one above the largest positive sample, so it is held
    // to 32767.
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::min(32767, std::abs(static_cast<int>(samples[i]))));
    self->_peakMixed.store(peak, std::memory_order_relaxed);
    self->_framesMixed.fetch_add(count / std::max(1, self->_channels), std::memory_order_relaxed);
}

SoundId AudioDevice::Load(const PcmSound& sound) {
    const std::vector<uint8_t> wav = WavEncoding::Encode(sound);
    // The mixer decodes the whole WAV here, so the local buffer may go when the function returns.
    // The final 1 has it close the SDL_RWops as well.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Warning("audio: a sound cannot be loaded ({}); it stays silent", Mix_GetError());
        return {};
    }
    _chunks.push_back(chunk);
    return {static_cast<int>(_chunks.size()) - 1};
}

Mix_Chunk* AudioDevice::Chunk(SoundId sound) const {
    return sound.valid() && sound.index < static_cast<int>(_chunks.size()) ? _chunks[sound.index] : nullptr;
}

void AudioDevice::Unload(SoundId sound) {
    Mix_Chunk* chunk = Chunk(sound);
    if (!chunk) return;
    // The mixer stops any channel still playing it first.
    Mix_FreeChunk(chunk);
    _chunks[sound.index] = nullptr;
}

SoundVoice AudioDevice::Play(SoundId sound, bool looping) {
    Mix_Chunk* chunk = Chunk(sound);
    if (!chunk) return {};
    // Channel -1 asks for a free one. With all of them busy the call fails and the new sound is
    // dropped, while those already playing go on.
    const int channel = Mix_PlayChannel(-1, chunk, looping ? -1 : 0);
    if (channel < 0) return {};
    return {channel, sound};
}

bool AudioDevice::IsPlaying(const SoundVoice& voice) const {
    Mix_Chunk* chunk = Chunk(voice.sound);
    // Channels are reused, so a busy channel is not enough: it must still hold this voice's chunk.
    return chunk && voice.channel >= 0 && Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == chunk;
}

void AudioDevice::Stop(SoundVoice& voice) {
    if (IsPlaying(voice)) Mix_HaltChannel(voice.channel);
    voice = {};
}

void AudioDevice::SetEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(-1, MixerVolume(_effectsVolume));
}

MusicId AudioDevice::LoadMusic(const PcmSound& sound) {
    auto track = std::make_unique<Track>();
    // Music is decoded from these bytes while it plays, so the track keeps them for as long as the
    // music exists.
    track->wav = WavEncoding::Encode(sound);
    track->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(track->wav.data(), static_cast<int>(track->wav.size())), 1);
    if (!track->music) {
        Log::Warning("audio: the music cannot be loaded ({}); it stays silent", Mix_GetError());
        return {};
    }
    _tracks.push_back(std::move(track));
    return {static_cast<int>(_tracks.size()) - 1};
}

void AudioDevice::UnloadMusic(MusicId music) {
    if (!music.valid() || music.index >= static_cast<int>(_tracks.size()) || !_tracks[music.index]) return;
    // The music goes first, which also stops it if it is playing, and then the bytes it reads
    // from.
    Mix_FreeMusic(_tracks[music.index]->music);
    _tracks[music.index].reset();
}

void AudioDevice::PlayMusic(MusicId music) {
    if (!music.valid() || music.index >= static_cast<int>(_tracks.size()) || !_tracks[music.index]) return;
    // One track plays at a time: this replaces the current one and, with -1, loops until stopped.
    if (Mix_PlayMusic(_tracks[music.index]->music, -1) != 0)
        Log::Warning("audio: the music cannot play ({})", Mix_GetError());
}

void AudioDevice::StopMusic() { Mix_HaltMusic(); }

// SDL_mixer counts paused music as playing too.
bool AudioDevice::MusicPlaying() const { return Mix_PlayingMusic() != 0; }

void AudioDevice::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

size_t AudioDevice::loadedBytes() const {
    size_t bytes = 0;
    // Effects count their decoded size and music its WAV bytes; emptied slots add nothing.
    for (const Mix_Chunk* chunk : _chunks) bytes += chunk ? chunk->alen : 0;
    for (const auto& track : _tracks) bytes += track ? track->wav.size() : 0;
    return bytes;
}

}  // namespace engine
