#pragma once
// What plays when: the game's one sound service. At creation, when the run
// has an audio device, it synthesises every effect and the music, loads
// them and starts the music; without a device (headless, or none found) it
// does nothing at all. Gameplay and screens call the static cues, which
// are silent when the scene has no GameSounds. Every UI button tap clicks;
// a win and a loss play their jingles as the outcome is told.
#include "core/LevelOutcomeListener.h"
#include "core/Singleton.h"
#include "core/sound/SoundCue.h"
#include "platform/audio/AudioDevice.h"
#include "platform/reflect/ReflectorFwd.h"

#include <array>

namespace splashrun {
using namespace engine;

class GameSounds final : public Singleton<GameSounds>, public LevelOutcomeListener {
public:
    float effectsVolume = 0.9f;  // 0..1
    float musicVolume = 0.45f;   // 0..1, under the effects

    static void Reflect(Reflector<GameSounds>& r);

    // A one-shot cue (Spray is a loop: use SetSpraying).
    static void Play(SoundCue cue);
    // The spray loop runs while `spraying`; safe to call every frame.
    static void SetSpraying(bool spraying);
    // Applies SoundSettings now: volumes, the spray loop, the music.
    static void ApplySettings();

    bool loaded() const { return _music.valid(); }

    void OnLevelWon() override { Play(SoundCue::Win); }
    void OnLevelLost() override { Play(SoundCue::Loss); }

protected:
    void OnCreate() override;
    void OnDestroyed() override;
    void OnQuit() override;

private:
    void Load(AudioDevice& device);
    void Apply();
    void Release();

    std::array<SoundId, std::size(ALL_SOUND_CUES)> _sounds{};
    MusicId _music;
    SoundVoice _spray;
    AudioDevice* _device = nullptr;  // the run's, which outlives the scene
};

}  // namespace splashrun
