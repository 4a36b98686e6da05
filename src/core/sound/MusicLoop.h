#pragma once
// The menu and level music: eight bars at 120 beats a minute (C, G, Am, F,
// C, G, F, G) of soft chords, a bass line, a bell arpeggio and light drums,
// written so that its end runs on into its start. Synthesised, the same
// every time.
#include "platform/audio/PcmSound.h"

namespace splashrun {
using namespace engine;

class MusicLoop {
public:
    static constexpr float BEATS_PER_MINUTE = 120.0f;
    static constexpr int BARS = 8;
    static constexpr int BEATS_PER_BAR = 4;

    static PcmSound Make();
    static float Seconds() { return BARS * BEATS_PER_BAR * 60.0f / BEATS_PER_MINUTE; }
};

}  // namespace splashrun
