#pragma once
// Writes notes into a PcmSound: a tone (one waveform, an optional glide to
// another pitch, vibrato and a low-pass) or a burst of filtered noise, each
// shaped by an envelope and added in at its start time. What runs past the
// end of the sound wraps to its start, so a loop's last notes ring into its
// first beat as they would when it repeats.
#include "platform/audio/Envelope.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/PcmSound.h"

#include <cstdint>

namespace engine {

struct ToneNote {
    Waveform waveform = Waveform::Sine;
    float hz = 440.0f;
    float glideToHz = 0.0f;      // 0: no glide; else reached, exponentially, as the note ends
    float start = 0.0f;          // s
    float held = 0.1f;           // s, before the envelope's release
    Envelope envelope;
    float gain = 0.5f;
    float cutoffHz = 0.0f;       // 0: no low-pass
    float vibratoSemitones = 0.0f;
    float vibratoHz = 5.5f;
};

enum class NoiseBand { Low, Band, High };

struct NoiseBurst {
    uint32_t seed = 1;
    float start = 0.0f;          // s
    float held = 0.1f;           // s
    Envelope envelope;
    float gain = 0.5f;
    NoiseBand band = NoiseBand::Low;
    float cutoffHz = 4000.0f;    // at the start
    float cutoffEndHz = 0.0f;    // 0: the cutoff stays; else swept, exponentially, to this
    float resonance = 0.0f;      // 0..1
};

class NoteWriter {
public:
    static void Add(PcmSound& into, const ToneNote& note);
    static void Add(PcmSound& into, const NoiseBurst& noise);
    // A sound of `seconds` of silence to write into.
    static PcmSound Silence(float seconds);
    static float MidiHz(int note);
};

}  // namespace engine
