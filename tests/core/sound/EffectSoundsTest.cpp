// The generated sounds: audible, within the sample range, of the length
// each moment needs, silent at their edges or, for loops, joined end to
// start without a click or a dip; the same every time.
#include "core/sound/EffectSounds.h"
#include "core/sound/MusicLoop.h"
#include "platform/audio/WavEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace splashrun;

namespace {

float Rms(const PcmSound& sound, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += double(sound.samples[i]) * sound.samples[i];
    return static_cast<float>(std::sqrt(sum / count));
}

float PeakOf(const PcmSound& sound, size_t from, size_t count) {
    float peak = 0.0f;
    for (size_t i = from; i < from + count; ++i) peak = std::max(peak, std::fabs(sound.samples[i]));
    return peak;
}

// The step from the last sample back to the first, against the steps inside
// the sound: a click is a step far larger than the sound ever takes.
void ExpectSeamless(const PcmSound& sound, const char* name) {
    std::vector<float> steps;
    for (size_t i = 1; i < sound.samples.size(); ++i) steps.push_back(std::fabs(sound.samples[i] - sound.samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    const float typicalLargeStep = steps[steps.size() * 999 / 1000];
    const float wrapStep = std::fabs(sound.samples.front() - sound.samples.back());
    EXPECT_LE(wrapStep, typicalLargeStep) << name << ": the loop clicks where it joins";
    // Nor does it fall silent before the join.
    const size_t window = sound.sampleRate / 20;
    const float whole = Rms(sound, 0, sound.samples.size());
    EXPECT_GT(Rms(sound, sound.samples.size() - window, window), 0.15f * whole) << name << ": a gap before the join";
}

TEST(EffectSoundsTest, EveryEffectIsAudibleBoundedAndAsLongAsItsMoment) {
    struct Case {
        SoundCue cue;
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {SoundCue::Spray, "spray", 1.0, 1.5},      {SoundCue::Splash, "splash", 0.2, 0.8},
        {SoundCue::EnemyDown, "enemy down", 0.3, 1.0}, {SoundCue::Coin, "coin", 0.15, 0.6},
        {SoundCue::Win, "win", 0.8, 2.0},          {SoundCue::Loss, "loss", 0.8, 2.0},
        {SoundCue::Button, "button", 0.02, 0.15},
    };
    EXPECT_EQ(std::size(cases), std::size(ALL_SOUND_CUES));
    for (const Case& c : cases) {
        const PcmSound sound = EffectSounds::Make(c.cue);
        EXPECT_EQ(sound.sampleRate, PcmSound::SAMPLE_RATE) << c.name;
        EXPECT_GE(sound.seconds(), c.minSeconds) << c.name;
        EXPECT_LE(sound.seconds(), c.maxSeconds) << c.name;
        ASSERT_FALSE(sound.samples.empty()) << c.name;
        EXPECT_GT(sound.Peak(), 0.3f) << c.name;
        EXPECT_LE(sound.Peak(), 1.0f) << c.name;
        EXPECT_GT(Rms(sound, 0, sound.samples.size()), 0.02f) << c.name;
        EXPECT_TRUE(std::all_of(sound.samples.begin(), sound.samples.end(), [](float s) { return std::isfinite(s); }))
            << c.name;
        if (c.cue == SoundCue::Spray) continue;
        // A one-shot starts from silence and dies away: no click at either edge.
        EXPECT_LT(std::fabs(sound.samples.front()), 0.01f) << c.name;
        const size_t lastMs = sound.sampleRate / 200;
        EXPECT_LT(PeakOf(sound, sound.samples.size() - lastMs, lastMs), 0.01f) << c.name << " is cut off";
    }
}

TEST(EffectSoundsTest, TheSprayAndTheMusicLoopWithoutAJoinAndEveryRunMakesTheSameSounds) {
    const PcmSound spray = EffectSounds::Make(SoundCue::Spray);
    ExpectSeamless(spray, "spray");
    // A steady hiss: as loud in the 50 ms after the join as in the 50 ms before.
    const size_t window = spray.sampleRate / 20;
    EXPECT_NEAR(Rms(spray, spray.samples.size() - window, window) / Rms(spray, 0, window), 1.0f, 0.3f);
    const PcmSound music = MusicLoop::Make();
    EXPECT_EQ(music.samples.size(), size_t(std::lround(MusicLoop::Seconds() * PcmSound::SAMPLE_RATE)));
    EXPECT_FLOAT_EQ(MusicLoop::Seconds(), 16.0f);
    EXPECT_LE(music.Peak(), 1.0f);
    EXPECT_GT(Rms(music, 0, music.samples.size()), 0.05f);
    ExpectSeamless(music, "music");
    // Every bar has something in it: no silent gap in the loop.
    const size_t bar = music.samples.size() / MusicLoop::BARS;
    for (int b = 0; b < MusicLoop::BARS; ++b) EXPECT_GT(Rms(music, b * bar, bar), 0.05f) << "bar " << b + 1;

    EXPECT_EQ(MusicLoop::Make().samples, music.samples);
    for (SoundCue cue : ALL_SOUND_CUES) EXPECT_EQ(EffectSounds::Make(cue).samples, EffectSounds::Make(cue).samples);
}

TEST(WavEncodingTest, SamplesBecomeClippedInt16AfterAWavHeader) {
    PcmSound sound;
    sound.samples = {0.0f, 1.0f, -1.0f, 2.5f, -7.0f, 0.5f};
    const std::vector<uint8_t> wav = WavEncoding::Encode(sound);
    ASSERT_EQ(wav.size(), 44u + 2 * sound.samples.size());
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    const auto sample = [&](size_t i) { return static_cast<int16_t>(wav[44 + 2 * i] | (wav[45 + 2 * i] << 8)); };
    const int16_t expected[] = {0, 32767, -32767, 32767, -32767, 16384};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(sample(i), expected[i]) << i;
}

}  // namespace
