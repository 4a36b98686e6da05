/*
 * Writes the whole music track into one buffer, bar by bar. Each bar looks up its chord, and four
 * layers add their notes at the bar's start time: pad, bass, arpeggio and drums. The layers only
 * add to the samples, so they do not depend on one another, and the level is set once at the end.
 */
#include "core/sound/MusicLoop.h"

#include "platform/audio/NoteWriter.h"

namespace splashrun {
using namespace engine;

namespace {
// At 120 beats a minute a beat is 0.5 s and a bar 2 s, so the eight bars last 16 s.
constexpr float BEAT = 60.0f / MusicLoop::BEATS_PER_MINUTE;
constexpr float BAR = BEAT * MusicLoop::BEATS_PER_BAR;

struct Chord {
    int root;      // MIDI note of the bass root, octave 2
    int tones[3];  // the triad, around middle C
};

// C, G, Am, F, C, G, F, G: the last bar leads back into the first.
constexpr Chord CHORDS[MusicLoop::BARS] = {
    {36, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}},
    {36, {60, 64, 67}}, {43, {59, 62, 67}}, {41, {60, 65, 69}}, {43, {59, 62, 67}},
};

// Each chord tone is played by two saws tuned about 5 cents below and above it; their slow beating
// gives the pad its width. A 1.9 s hold plus a 0.5 s release carries the pad into the next bar,
// and in the last bar past the 16 s end.
void Pad(PcmSound& music, float at, const Chord& chord) {
    for (int tone : chord.tones) {
        for (float detune : {0.997f, 1.003f}) {
            NoteWriter::Add(music, ToneNote{.waveform = Waveform::Saw, .hz = NoteWriter::MidiHz(tone) * detune,
                                            .start = at, .held = BAR - 0.1f, .envelope = {0.25f, 0.5f, 0.7f, 0.5f},
                                            .gain = 0.05f, .cutoffHz = 1100.0f});
        }
    }
}

void Bass(PcmSound& music, float at, const Chord& chord) {
    // Root, root, fifth, root, octave, root, fifth, root: a bouncing eighth-note line.
    const int steps[8] = {0, 0, 7, 0, 12, 0, 7, 0};
    // The steps are semitones above the root, so a root of 36 plays 36, 36, 43, 36, 48, 36, 43,
    // 36. Each note is held 0.19 s of its 0.25 s slot, and the 0.05 s release still fits before
    // the next.
    for (int i = 0; i < 8; ++i) {
        NoteWriter::Add(music, ToneNote{.waveform = Waveform::Square, .hz = NoteWriter::MidiHz(chord.root + steps[i]),
                                        .start = at + i * BEAT / 2, .held = BEAT / 2 - 0.06f,
                                        .envelope = {0.005f, 0.15f, 0.5f, 0.05f}, .gain = 0.16f, .cutoffHz = 700.0f});
    }
}

// Only the seventh note depends on the bar: the lowest chord tone in even bars, the middle one in
// odd bars. Bar 0, on C, plays 72, 76, 79, 76, 72, 79, 72, 79.
void Arpeggio(PcmSound& music, float at, const Chord& chord, int bar) {
    // Up the triad an octave higher, then a turn that changes every other bar.
    const int order[8] = {0, 1, 2, 1, 0, 2, bar % 2 ? 1 : 0, 2};
    for (int i = 0; i < 8; ++i) {
        const float hz = NoteWriter::MidiHz(chord.tones[order[i]] + 12);
        const float start = at + i * BEAT / 2;
        NoteWriter::Add(music, ToneNote{.hz = hz, .start = start, .held = 0.05f, .envelope = {0.003f, 0.35f, 0.0f, 0.3f},
                                        .gain = 0.12f});
        // A quiet overtone makes the sine ring like a bell.
        NoteWriter::Add(music, ToneNote{.hz = hz * 3.0f, .start = start, .held = 0.02f,
                                        .envelope = {0.002f, 0.12f, 0.0f, 0.1f}, .gain = 0.025f});
    }
}

// A falling low tone marks beats 0 and 2, a noise hit beats 1 and 3, and short high ticks the
// eighths.
void Drums(PcmSound& music, float at, int bar) {
    for (int beat : {0, 2}) {
        NoteWriter::Add(music, ToneNote{.hz = 130.0f, .glideToHz = 42.0f, .start = at + beat * BEAT, .held = 0.02f,
                                        .envelope = {0.002f, 0.18f, 0.0f, 0.1f}, .gain = 0.45f});
    }
    // The seed differs for each hit, from 101 to 131 over the track, so the hits do not sound
    // identical. The ticks use 200 to 263 and never share one.
    for (int beat : {1, 3}) {
        NoteWriter::Add(music, NoiseBurst{.seed = static_cast<uint32_t>(100 + bar * 4 + beat), .start = at + beat * BEAT,
                                          .held = 0.01f, .envelope = {0.002f, 0.12f, 0.0f, 0.08f}, .gain = 0.22f,
                                          .band = NoiseBand::Band, .cutoffHz = 1800.0f, .resonance = 0.3f});
    }
    // Ticks on the beat are louder than those between, 0.08 against 0.05.
    for (int eighth = 0; eighth < 8; ++eighth) {
        NoteWriter::Add(music, NoiseBurst{.seed = static_cast<uint32_t>(200 + bar * 8 + eighth),
                                          .start = at + eighth * BEAT / 2, .held = 0.005f,
                                          .envelope = {0.001f, 0.03f, 0.0f, 0.02f}, .gain = eighth % 2 ? 0.05f : 0.08f,
                                          .band = NoiseBand::High, .cutoffHz = 7000.0f});
    }
}
}  // namespace

PcmSound MusicLoop::Make() {
    // Exactly the length of the bars, with no padding, as a gap here would be heard at each
    // repeat.
    PcmSound music = NoteWriter::Silence(Seconds());
    for (int bar = 0; bar < BARS; ++bar) {
        const float at = bar * BAR;
        Pad(music, at, CHORDS[bar]);
        Bass(music, at, CHORDS[bar]);
        Arpeggio(music, at, CHORDS[bar], bar);
        Drums(music, at, bar);
    }
    // Scaled after all bars are mixed, which keeps the balance between layers and bars.
    music.ScaleToPeak(0.6f);
    return music;
}

}  // namespace splashrun
