#include "platform/loop/Time.h"

namespace engine {

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _timeScale = 1.0f;
    _frameCount = 0;
    _inFixedStep = false;
}

void Time::BeginFrame(float unscaledDt) {
    _unscaledDeltaTime = unscaledDt;
    _deltaTime = unscaledDt * _timeScale;
    _time += _deltaTime;
    _unscaledTime += unscaledDt;
    ++_frameCount;
}

}  // namespace engine
