#include "platform/audio/Oscillator.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// The polynomial correction of a unit step at phase 0, `step` phase a sample.
float PolyBlep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
}  // namespace

float Oscillator::Next(float hz) {
    const float step = hz / static_cast<float>(_sampleRate);
    float out = 0.0f;
    switch (_waveform) {
    case Waveform::Sine: out = std::sin(2.0f * std::numbers::pi_v<float> * _phase); break;
    case Waveform::Saw: out = 2.0f * _phase - 1.0f - PolyBlep(_phase, step); break;
    case Waveform::Square:
    case Waveform::Triangle: {
        float square = _phase < 0.5f ? 1.0f : -1.0f;
        square += PolyBlep(_phase, step);
        square -= PolyBlep(std::fmod(_phase + 0.5f, 1.0f), step);
        if (_waveform == Waveform::Square) {
            out = square;
            break;
        }
        // The integral of the square: a triangle without corners that alias.
        _triangle += 4.0f * step * square;
        _triangle = std::fmax(-1.0f, std::fmin(1.0f, _triangle * 0.9995f));
        out = _triangle;
        break;
    }
    }
    _phase += step;
    _phase -= std::floor(_phase);
    return out;
}

}  // namespace engine
