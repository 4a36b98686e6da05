#pragma once
// a + b, held at the ends of int instead of wrapping round: coin counts and
// the wallet never turn negative by overflowing.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

inline int SaturatingSum(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace engine
