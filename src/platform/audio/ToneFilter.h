#pragma once
// A resonant state-variable filter: low-, band- and high-pass of one input
// at once, its cutoff free to move from sample to sample (sweeps).
namespace engine {

struct FilterOutput {
    float low = 0.0f;
    float band = 0.0f;
    float high = 0.0f;
};

class ToneFilter {
public:
    // `resonance` 0..1: 0 is gentle, near 1 rings at the cutoff.
    ToneFilter(int sampleRate, float resonance = 0.0f) : _sampleRate(sampleRate), _damping(2.0f - 1.9f * resonance) {}

    FilterOutput Next(float input, float cutoffHz);

private:
    int _sampleRate;
    float _damping;
    float _cutoffHz = -1.0f;
    float _g = 0.0f;
    float _low = 0.0f;
    float _band = 0.0f;
};

}  // namespace engine
