#pragma once
// The clock of one run, read through Time and advanced by the main loop.
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
