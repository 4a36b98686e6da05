#pragma once
// A mono sound as the synthesiser makes it: float samples in [-1, 1] at
// `sampleRate` frames a second. The audio device converts it to its own
// format when the sound is loaded.
#include <cstddef>
#include <vector>

namespace engine {

struct PcmSound {
    static constexpr int SAMPLE_RATE = 44100;

    int sampleRate = SAMPLE_RATE;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
    // The largest absolute sample.
    float Peak() const;
    // Scales every sample so the largest is `peak` (a silent sound stays silent).
    void ScaleToPeak(float peak);
    // Adds `other` in from frame `at` on; what runs past the end wraps to the
    // start, as it would ring on when the sound loops.
    void AddWrapped(const PcmSound& other, size_t at);
};

}  // namespace engine
