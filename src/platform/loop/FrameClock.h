#pragma once
// The real time between a window's frames, read from the system's
// performance counter. A stall longer than MAX_FRAME_SECONDS counts as that
// long, so the simulation runs slow rather than jumping.
#include <cstdint>

namespace engine {

class FrameClock {
public:
    static constexpr float MAX_FRAME_SECONDS = 0.1f;

    // Starts counting now.
    FrameClock();
    // Seconds since the previous call (or the start), at most MAX_FRAME_SECONDS.
    float Tick();

private:
    uint64_t _last;
};

}  // namespace engine
