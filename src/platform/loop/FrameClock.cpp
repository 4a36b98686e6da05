/*
 * Turns differences of a running counter into frame lengths in seconds.
 */
#include "platform/loop/FrameClock.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

FrameClock::FrameClock() : _last(SDL_GetPerformanceCounter()) {}

float FrameClock::Tick() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(now - _last) / static_cast<float>(SDL_GetPerformanceFrequency());
    // After a 3 s stall Tick returns 0.1, and the other 2.9 s are not carried over.
    _last = now;
    return std::clamp(seconds, 0.0f, MAX_FRAME_SECONDS);
}

}  // namespace engine
