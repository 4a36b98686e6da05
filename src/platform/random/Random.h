#pragma once
// The game's uniform random source: integers with the maximum excluded,
// floats with both ends included. Seeded once per run (--seed) so runs repeat.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // In [0, 1], both ends included.
    static float value();
    static uint32_t NextBits();
};

}  // namespace engine
