/*
 * Builds each sound effect from scratch as PCM samples, with Make choosing the recipe for a cue.
 * The one-shot recipes list tone and noise parts with their start times, and OneShot sizes a
 * buffer to fit them, mixes them and sets the final peak. The spray is made separately: a longer
 * stretch of noise is cut to loop length and its surplus is faded into the beginning. The noise
 * seeds are fixed numbers and no state is kept between calls, so a cue gives the same samples each
 * time.
 */
#include "core/sound/EffectSounds.h"

#include "platform/audio/NoteWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

namespace splashrun {
using namespace engine;

namespace {
using Part = std::variant<ToneNote, NoiseBurst>;

// The end time in seconds of a part: its start plus the full length of its envelope for the held
// time, so the fade-out counts too.
float EndOf(const Part& part) {
    return std::visit([](const auto& p) { return p.start + p.envelope.Length(p.held); }, part);
}

// A one-shot: as long as its longest part, so nothing wraps to its start.
PcmSound OneShot(const std::vector<Part>& parts, float peak) {
    // Starting from zero means an empty list still gives a valid buffer, 0.01 s of silence.
    float length = 0.0f;
    for (const Part& part : parts) length = std::max(length, EndOf(part));
    // The buffer has to be sized before mixing, as parts are added into existing samples. The
    // extra 0.01 s leaves a short gap after the last part ends.
    PcmSound sound = NoteWriter::Silence(length + 0.01f);
    for (const Part& part : parts) std::visit([&sound](const auto& p) { NoteWriter::Add(sound, p); }, part);
    // Scaling comes after the mix, so the gains in a recipe set only the balance between its
    // parts; the peak passed in sets how loud the cue is.
    sound.ScaleToPeak(peak);
    return sound;
}

// A struck or plucked shape: a 4 ms attack, then a decay to a sustain level of zero, so the decay
// rather than the held time sets how long the note is heard.
Envelope Pluck(float decay, float release = 0.05f) { return {0.004f, decay, 0.0f, release}; }

// Two noise bursts start together: a long one whose cutoff sweeps from 7000 down to 500 Hz for the
// body, and a short high one for the initial slap.
PcmSound Splash() {
    std::vector<Part> parts{
        NoiseBurst{.seed = 11, .held = 0.05f, .envelope = {0.003f, 0.3f, 0.0f, 0.25f}, .gain = 1.0f,
                   .cutoffHz = 7000.0f, .cutoffEndHz = 500.0f, .resonance = 0.2f},
        NoiseBurst{.seed = 12, .held = 0.02f, .envelope = {0.002f, 0.08f, 0.0f, 0.08f}, .gain = 0.6f,
                   .band = NoiseBand::High, .cutoffHz = 2500.0f}};
    // Droplets: short rising blips after the splash.
    const float droplets[][2] = {{0.07f, 900.0f}, {0.13f, 1250.0f}, {0.2f, 1050.0f}, {0.27f, 1500.0f}};
    // Each droplet glides up to 1.9 times its pitch, just under an octave: the first goes from 900
    // to 1710 Hz.
    for (const auto& [at, hz] : droplets) {
        parts.push_back(ToneNote{.hz = hz, .glideToHz = hz * 1.9f, .start = at, .held = 0.02f,
                                 .envelope = Pluck(0.03f, 0.02f), .gain = 0.25f});
    }
    return OneShot(parts, 0.7f);
}

// A buzzing tone falls from 560 to 120 Hz for 0.28 s, then a low thump and a dull noise burst land
// together at 0.3 s. Those two share a start time so that they are heard as one hit; move them
// together.
PcmSound EnemyDown() {
    return OneShot({ToneNote{.waveform = Waveform::Square, .hz = 560.0f, .glideToHz = 120.0f, .held = 0.28f,
                             .envelope = {0.005f, 0.3f, 0.6f, 0.08f}, .gain = 0.5f, .cutoffHz = 1800.0f},
                    ToneNote{.hz = 95.0f, .glideToHz = 40.0f, .start = 0.3f, .held = 0.05f,
                             .envelope = Pluck(0.16f, 0.1f), .gain = 1.0f},
                    NoiseBurst{.seed = 21, .start = 0.3f, .held = 0.02f, .envelope = Pluck(0.1f, 0.06f), .gain = 0.8f,
                               .cutoffHz = 400.0f}},
                   0.75f);
}

// Two quick notes a fourth apart, the second starting at 0.075 s, just after the first's 0.07 s
// hold. A faint sine an octave above the second note starts with it and adds sparkle.
PcmSound Coin() {
    const float b5 = NoteWriter::MidiHz(83), e6 = NoteWriter::MidiHz(88);
    return OneShot({ToneNote{.waveform = Waveform::Square, .hz = b5, .held = 0.07f, .envelope = {0.002f, 0.07f, 0.8f, 0.01f},
                             .gain = 0.35f, .cutoffHz = 6000.0f},
                    ToneNote{.waveform = Waveform::Square, .hz = e6, .start = 0.075f, .held = 0.05f,
                             .envelope = Pluck(0.3f, 0.25f), .gain = 0.35f, .cutoffHz = 6000.0f},
                    ToneNote{.hz = e6 * 2.0f, .start = 0.075f, .held = 0.02f, .envelope = Pluck(0.2f, 0.2f), .gain = 0.15f}},
                   0.6f);
}

// A rising arpeggio with notes at 0, 0.11, 0.22 and 0.33 s, answered at 0.46 s by the same four
// notes held as a chord.
PcmSound Win() {
    std::vector<Part> parts;
    const int rising[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        const float hz = NoteWriter::MidiHz(rising[i]);
        parts.push_back(ToneNote{.waveform = Waveform::Square, .hz = hz, .start = 0.11f * i, .held = 0.09f,
                                 .envelope = {0.004f, 0.1f, 0.6f, 0.06f}, .gain = 0.3f, .cutoffHz = 4000.0f});
    }
    for (int note : {72, 76, 79, 84}) {
        parts.push_back(ToneNote{.waveform = Waveform::Triangle, .hz = NoteWriter::MidiHz(note), .start = 0.46f,
                                 .held = 0.7f, .envelope = {0.01f, 0.3f, 0.5f, 0.45f}, .gain = 0.3f,
                                 .vibratoSemitones = 0.12f});
    }
    // E6 on top of the chord, quieter than the notes below it but brighter because it is a square
    // wave.
    parts.push_back(ToneNote{.waveform = Waveform::Square, .hz = NoteWriter::MidiHz(88), .start = 0.46f, .held = 0.5f,
                             .envelope = {0.01f, 0.3f, 0.4f, 0.4f}, .gain = 0.18f, .cutoffHz = 5000.0f,
                             .vibratoSemitones = 0.2f});
    return OneShot(parts, 0.8f);
}

// Three falling semitone steps 0.24 s apart, at 0, 0.24 and 0.48 s; the long last note takes the
// next place in that rhythm, 0.72 s.
PcmSound Loss() {
    std::vector<Part> parts;
    const int falling[] = {67, 66, 65};  // G4 F#4 F4, then a long E4 that sags
    for (int i = 0; i < 3; ++i) {
        parts.push_back(ToneNote{.waveform = Waveform::Saw, .hz = NoteWriter::MidiHz(falling[i]), .start = 0.24f * i,
                                 .held = 0.2f, .envelope = {0.02f, 0.1f, 0.8f, 0.05f}, .gain = 0.35f, .cutoffHz = 1400.0f});
    }
    // Gliding to 0.94 of the pitch drops the note by about one semitone while the vibrato wobbles
    // it.
    const float e4 = NoteWriter::MidiHz(64);
    parts.push_back(ToneNote{.waveform = Waveform::Saw, .hz = e4, .glideToHz = e4 * 0.94f, .start = 0.72f, .held = 0.6f,
                             .envelope = {0.02f, 0.2f, 0.7f, 0.3f}, .gain = 0.35f, .cutoffHz = 1200.0f,
                             .vibratoSemitones = 0.35f, .vibratoHz = 6.0f});
    return OneShot(parts, 0.7f);
}

// A very short falling blip, with a few milliseconds of high noise at its front for the click.
PcmSound Button() {
    return OneShot({ToneNote{.hz = 1300.0f, .glideToHz = 700.0f, .held = 0.01f, .envelope = Pluck(0.04f, 0.02f),
                             .gain = 0.8f},
                    NoiseBurst{.seed = 31, .held = 0.003f, .envelope = Pluck(0.006f, 0.004f), .gain = 0.3f,
                               .band = NoiseBand::High, .cutoffHz = 3000.0f}},
                   0.5f);
}

// A steady hiss with a slow swell, its end blended into its start.
PcmSound Spray() {
    constexpr float LOOP = 1.2f;
    // The buffer is longer than the loop by the blend time, 1.28 s in place of 1.2 s, so there is
    // real noise beyond the loop point to fade out.
    PcmSound raw = NoteWriter::Silence(LOOP + EffectSounds::SPRAY_LOOP_BLEND);
    const Envelope steady{0.0f, 0.0f, 1.0f, 0.0f};
    // Held for the whole buffer with a flat envelope, the noise has no fade of its own at either
    // end that would show up as a dip in the loop.
    const float held = static_cast<float>(raw.seconds());
    NoteWriter::Add(raw, NoiseBurst{.seed = 41, .held = held, .envelope = steady, .gain = 1.0f, .band = NoiseBand::Band,
                                    .cutoffHz = 2200.0f, .resonance = 0.1f});
    NoteWriter::Add(raw, NoiseBurst{.seed = 42, .held = held, .envelope = steady, .gain = 0.5f, .cutoffHz = 500.0f});
    // Swells of whole cycles per loop, so the loudness joins up too.
    const float rate = static_cast<float>(raw.sampleRate);
    for (size_t i = 0; i < raw.samples.size(); ++i) {
        // The phase makes one full turn per loop, so the factors 3 and 7 must stay whole numbers;
        // only then does the swell at sample loop + i match the one at sample i.
        const float phase = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / rate / LOOP;
        raw.samples[i] *= 1.0f + 0.15f * std::sin(3.0f * phase) + 0.07f * std::sin(7.0f * phase);
    }
    const size_t loop = static_cast<size_t>(std::lround(LOOP * rate));
    // Taking the blend length from what is left over, not from the constant, keeps the index loop
    // + i inside the raw buffer however the lengths were rounded.
    const size_t blend = raw.samples.size() - loop;
    PcmSound sound;
    sound.samples.assign(raw.samples.begin(), raw.samples.begin() + static_cast<long>(loop));
    // At i = 0 the output is purely raw[loop], the sample that follows the loop's last one, so the
    // wrap is continuous. By the end of the blend the weight has moved to raw[i], which runs on
    // into the untouched samples.
    for (size_t i = 0; i < blend; ++i) {
        // Equal-power: the noise keeps its loudness through the blend.
        const float in = std::sin(0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(blend));
        // The squares of the two weights add up to 1; halfway, both are about 0.71.
        const float out = std::cos(0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(blend));
        sound.samples[i] = raw.samples[i] * in + raw.samples[loop + i] * out;
    }
    // A lower peak than the one-shots have, as this sound runs on underneath them.
    sound.ScaleToPeak(0.35f);
    return sound;
}
}  // namespace

// Synthesises anew on each call, so callers should keep the result. A new cue needs a case here; a
// value without one gets a default-constructed sound.
PcmSound EffectSounds::Make(SoundCue cue) {
    switch (cue) {
    case SoundCue::Spray: return Spray();
    case SoundCue::Splash: return Splash();
    case SoundCue::EnemyDown: return EnemyDown();
    case SoundCue::Coin: return Coin();
    case SoundCue::Win: return Win();
    case SoundCue::Loss: return Loss();
    case SoundCue::Button: return Button();
    }
    return {};
}

}  // namespace splashrun
