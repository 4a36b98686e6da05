#pragma once
// White noise from its own seeded generator: the same seed makes the same
// sound, and the game's random draws are never touched.
#include <cstdint>

namespace engine {

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : _state(seed ? seed : 1u) {}

    // The next sample, uniform in [-1, 1].
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483647.5f - 1.0f;
    }

private:
    uint32_t _state;
};

}  // namespace engine
