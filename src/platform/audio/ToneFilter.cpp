#include "platform/audio/ToneFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

FilterOutput ToneFilter::Next(float input, float cutoffHz) {
    // The trapezoidal form stays stable up to the Nyquist rate.
    // A steady cutoff, the common case, keeps its coefficient.
    if (cutoffHz != _cutoffHz) {
        const float nyquist = 0.49f * static_cast<float>(_sampleRate);
        _g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoffHz, 10.0f, nyquist) / _sampleRate);
        _cutoffHz = cutoffHz;
    }
    const float g = _g;
    const float k = _damping;
    const float high = (input - (k + g) * _band - _low) / (1.0f + g * (g + k));
    const float band = g * high + _band;
    const float low = g * band + _low;
    _band = g * high + band;
    _low = g * band + low;
    return {low, band, high};
}

}  // namespace engine
