#pragma once
// Game time, advanced by the main loop. Scaled time stops at a time scale of
// 0; unscaled time is real time. Inside OnPhysicsStep, FrameSeconds is the step.
#include <cstdint>

namespace engine {

class Time {
public:
    static float FrameSeconds() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float RealFrameSeconds() { return _unscaledDeltaTime; }
    static float StepSeconds() { return _fixedDeltaTime; }
    static float Seconds() { return static_cast<float>(_time); }
    static float RealSeconds() { return static_cast<float>(_unscaledTime); }
    static double SecondsExact() { return _time; }
    static double RealSecondsExact() { return _unscaledTime; }
    static float Scale() { return _timeScale; }
    static void SetScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static uint64_t FrameCount() { return _frameCount; }
    static bool InPhysicsStep() { return _inFixedStep; }

    // Back to the start of a run: time 0, frame 0, scale 1.
    static void Reset();

private:
    friend class MainLoop;
    static void BeginFrame(float unscaledDt);
    static void SetInFixedStep(bool inFixed) { _inFixedStep = inFixed; }

    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline float _timeScale = 1.0f;
    static inline uint64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

}  // namespace engine
