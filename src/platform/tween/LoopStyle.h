#pragma once
#include <cstdint>

namespace engine {

// How a looping tween starts its next loop. Sequences treat Incremental as Restart.
enum class LoopStyle : std::uint8_t {
    Restart,      // from the start value again
    Yoyo,         // back and forth; the easing runs backwards on the way back
    Incremental,  // each loop continues from where the last one ended
};

}  // namespace engine
