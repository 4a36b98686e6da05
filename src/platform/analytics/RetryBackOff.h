#pragma once
// Pauses between failed deliveries: exponential from `first`, doubling up to
// `cap`, each drawn at random from its upper half so that phones that lost
// the server together do not come back together.
#include <chrono>
#include <cstdint>
#include <random>

namespace engine {

class RetryBackOff {
public:
    using Duration = std::chrono::milliseconds;

    RetryBackOff(Duration first, Duration cap, uint64_t seed) : _first(first), _cap(cap), _random(seed) {}

    // The pause after one more failure in a row.
    Duration Next();
    void Reset() { _failures = 0; }

private:
    const Duration _first;
    const Duration _cap;
    std::mt19937_64 _random;
    int _failures = 0;
};

}  // namespace engine
