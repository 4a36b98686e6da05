#pragma once
// The game's sound effects, synthesised: the same every time, from the
// notes and noise bursts written in EffectSounds.cpp. The spray is a loop
// that joins end to start without a click; the others play once.
#include "core/sound/SoundCue.h"
#include "platform/audio/PcmSound.h"

namespace splashrun {
using namespace engine;

class EffectSounds {
public:
    static PcmSound Make(SoundCue cue);
    // Seconds over which the spray loop's end is blended into its start.
    static constexpr float SPRAY_LOOP_BLEND = 0.08f;
};

}  // namespace splashrun
