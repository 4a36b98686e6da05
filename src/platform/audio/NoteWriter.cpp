/*
 * Renders each tone or noise burst into a temporary sound of its own, sample by sample, then mixes
 * that into the target. The target's sample rate drives the oscillator, the filter and every frame
 * count, so its rate and length must be set before notes are added. Overlapping notes sum, and
 * nothing here holds the result within [-1, 1].
 */
#include "platform/audio/NoteWriter.h"

#include "platform/audio/NoiseSource.h"
#include "platform/audio/ToneFilter.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Exponential from `from` to `to` over 0..1: pitch and cutoff sweeps sound even.
float Sweep(float from, float to, float along) { return to > 0.0f ? from * std::exp2(std::log2(to / from) * along) : from; }

// Rounds to the nearest frame and takes negative times as 0; at 44100 frames a second, 0.1 s is
// frame 4410.
size_t FrameAt(const PcmSound& sound, float seconds) {
    return static_cast<size_t>(std::lround(std::fmax(0.0f, seconds) * static_cast<float>(sound.sampleRate)));
}
}  // namespace

PcmSound NoteWriter::Silence(float seconds) {
    PcmSound sound;
    sound.samples.assign(FrameAt(sound, seconds), 0.0f);
    return sound;
}

// Twelve notes double the pitch, counted from note 69 at 440 Hz: note 81 gives 880 Hz, note 57
// gives 220 Hz.
float NoteWriter::MidiHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

void NoteWriter::Add(PcmSound& into, const ToneNote& note) {
    const float rate = static_cast<float>(into.sampleRate);
    const float length = note.envelope.Length(note.held);
    PcmSound tone;
    tone.sampleRate = into.sampleRate;
    tone.samples.resize(FrameAt(into, length));
    Oscillator oscillator(note.waveform, into.sampleRate);
    ToneFilter filter(into.sampleRate);
    // A note of zero length has no samples, so the divisions by `length` below are never reached.
    for (size_t i = 0; i < tone.samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // The glide spans the hold and the release together; from 440 to 880 Hz it passes about
        // 622 Hz halfway.
        float hz = Sweep(note.hz, note.glideToHz, t / length);
        if (note.vibratoSemitones > 0.0f) {
            // The vibrato grows in over the first tenth of a second, as a singer's would.
            const float depth = note.vibratoSemitones * std::fmin(1.0f, t / 0.1f);
            hz *= std::pow(2.0f, depth * std::sin(2.0f * std::numbers::pi_v<float> * note.vibratoHz * t) / 12.0f);
        }
        // The oscillator carries its phase from sample to sample, so a changing pitch bends the
        // wave without a jump.
        float sample = oscillator.Next(hz);
        if (note.cutoffHz > 0.0f) sample = filter.Next(sample, note.cutoffHz).low;
        tone.samples[i] = sample * note.gain * note.envelope.At(t, note.held);
    }
    into.AddWrapped(tone, FrameAt(into, note.start));
}

void NoteWriter::Add(PcmSound& into, const NoiseBurst& noise) {
    const float rate = static_cast<float>(into.sampleRate);
    const float length = noise.envelope.Length(noise.held);
    PcmSound burst;
    burst.sampleRate = into.sampleRate;
    burst.samples.resize(FrameAt(into, length));
    NoiseSource source(noise.seed);
    ToneFilter filter(into.sampleRate, noise.resonance);
    for (size_t i = 0; i < burst.samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // Noise goes through the filter whatever its cutoff, unlike a tone; one step yields all
        // three bands and `band` picks one.
        const FilterOutput out = filter.Next(source.Next(), Sweep(noise.cutoffHz, noise.cutoffEndHz, t / length));
        const float sample = noise.band == NoiseBand::Low ? out.low : noise.band == NoiseBand::Band ? out.band : out.high;
        burst.samples[i] = sample * noise.gain * noise.envelope.At(t, noise.held);
    }
    into.AddWrapped(burst, FrameAt(into, noise.start));
}

}  // namespace engine
