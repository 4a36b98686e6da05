/*
 * Produces all random numbers from one shared four-word state, which NextBits advances and both
 * Range overloads and value() draw on, so the order of calls decides what each caller gets.
 */
#include "platform/random/Random.h"

namespace engine {

namespace {
// xoshiro128** : small, fast and the same on every platform, unlike the
// standard distributions.
uint32_t state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances x through the reference, so InitState's four calls mix four different inputs. The
// mixing maps distinct inputs to distinct results, so the state cannot become all zero, where the
// generator would stick.
uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

void Random::InitState(uint32_t seed) {
    for (uint32_t& s : state) s = SplitMix(seed);
}

uint32_t Random::NextBits() {
    const uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The high half of the 64-bit product scales the bits: for Range(0, 10), 0x80000000 gives 5.
    return static_cast<int>(minInclusive + static_cast<int64_t>((NextBits() * span) >> 32));
}

float Random::value() { return static_cast<float>(NextBits() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
