#pragma once
#include <cstdint>

namespace engine {

// How a rotation tween given in Euler angles turns.
enum class RotationStyle : std::uint8_t {
    Fast,           // the shortest way to the end orientation (never more than 180 degrees)
    FastBeyond360,  // each Euler angle on its own, so 0 to 720 turns twice
};

}  // namespace engine
