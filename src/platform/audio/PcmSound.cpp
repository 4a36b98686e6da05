/*
 * Measures, scales and mixes float samples in place without clipping, so a mix may exceed 1 until
 * it is scaled down.
 */
#include "platform/audio/PcmSound.h"

#include <algorithm>
#include <cmath>

namespace engine {

float PcmSound::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void PcmSound::ScaleToPeak(float peak) {
    const float current = Peak();
    // Dividing by a peak of 0 would turn silent samples into NaN.
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& s : samples) s *= gain;
}

void PcmSound::AddWrapped(const PcmSound& other, size_t at) {
    if (samples.empty()) return;
    const size_t length = samples.size();
    // In a sound of 100 samples, frame 30 of one added at 90 lands on 20.
    for (size_t i = 0; i < other.samples.size(); ++i) samples[(at + i) % length] += other.samples[i];
}

}  // namespace engine
