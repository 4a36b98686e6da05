/*
 * Advances the clock by one frame: at a scale of 0.5, 0.02 real seconds add 0.01 to time.
 */
#include "platform/loop/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDt) {
    TimeState& t = State();
    t.unscaledDeltaTime = unscaledDt;
    t.deltaTime = unscaledDt * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaledDt;
    ++t.frameCount;
}

}  // namespace engine
