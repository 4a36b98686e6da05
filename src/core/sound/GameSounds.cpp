/*
 * Creates and loads the effects and music once, then starts and stops them as the static calls and
 * the sound settings ask. Each entry point checks the device pointer, which is set in Load and
 * cleared in Release, so a run without a device passes through quietly. Loading has to come before
 * Apply, which may start the music straight away.
 */
#include "core/sound/GameSounds.h"

#include "core/sound/EffectSounds.h"
#include "core/sound/MusicLoop.h"
#include "core/sound/SoundSettings.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

#include <chrono>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(GameSounds);

void GameSounds::Reflect(Reflector<GameSounds>& r) {
    r.Field("effectsVolume", &GameSounds::effectsVolume);
    r.Field("musicVolume", &GameSounds::musicVolume);
}

void GameSounds::OnCreate() {
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    Load(*device);
    scene().ui().AddClickListener([] { Play(SoundCue::Button); });
    Apply();
}

void GameSounds::Load(AudioDevice& device) {
    const auto began = std::chrono::steady_clock::now();
    _device = &device;
    // Slot i holds the cue at place i of ALL_SOUND_CUES, while playback indexes by enum value, so
    // that list must keep the enum's order: Coin is 3 in both.
    for (size_t i = 0; i < _sounds.size(); ++i) _sounds[i] = device.Load(EffectSounds::Make(ALL_SOUND_CUES[i]));
    _music = device.LoadMusic(MusicLoop::Make());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    Log::Info("GameSounds - {} effects and {:.0f} s of music made in {:.0f} ms, {:.1f} MB loaded", _sounds.size(),
              MusicLoop::Seconds(), ms, static_cast<double>(device.loadedBytes()) / (1024.0 * 1024.0));
}

// Can be called repeatedly: music that is already playing is left alone, so changing a setting
// does not restart it.
void GameSounds::Apply() {
    if (!_device) return;
    const bool soundOn = SoundSettings::SoundOn();
    _device->SetEffectsVolume(soundOn ? effectsVolume : 0.0f);
    // The loop is stopped as well as muted; the next SetSpraying(true) with sound on starts it
    // again.
    if (!soundOn) _device->Stop(_spray);
    _device->SetMusicVolume(musicVolume);
    const bool musicOn = SoundSettings::MusicOn();
    if (musicOn && !_device->MusicPlaying()) _device->PlayMusic(_music);
    if (!musicOn) _device->StopMusic();
}

// Spray is refused because its voice has to be kept in _spray for a later stop.
void GameSounds::Play(SoundCue cue) {
    GameSounds* sounds = Find();
    if (!sounds || !sounds->_device || cue == SoundCue::Spray || !SoundSettings::SoundOn()) return;
    sounds->_device->Play(sounds->_sounds[static_cast<size_t>(cue)]);
}

void GameSounds::SetSpraying(bool spraying) {
    GameSounds* sounds = Find();
    if (!sounds || !sounds->_device) return;
    AudioDevice& device = *sounds->_device;
    if (!spraying) {
        device.Stop(sounds->_spray);
        return;
    }
    // The check on the playing voice keeps calls made every frame from stacking up loops.
    if (device.IsPlaying(sounds->_spray) || !SoundSettings::SoundOn()) return;
    sounds->_spray = device.Play(sounds->_sounds[static_cast<size_t>(SoundCue::Spray)], true);
}

void GameSounds::ApplySettings() {
    if (GameSounds* sounds = Find()) sounds->Apply();
}

// Stops playback before unloading the sounds. Clearing _device at the end makes a second call do
// nothing, so both quitting and destruction may call it.
void GameSounds::Release() {
    if (!_device) return;
    _device->Stop(_spray);
    _device->StopMusic();
    for (SoundId& sound : _sounds) {
        _device->Unload(sound);
        sound = {};
    }
    _device->UnloadMusic(_music);
    _music = {};
    _device = nullptr;
}

void GameSounds::OnDestroyed() {
    Release();
    Singleton<GameSounds>::OnDestroyed();
}

void GameSounds::OnQuit() {
    Release();
    Singleton<GameSounds>::OnQuit();
}

}  // namespace splashrun
