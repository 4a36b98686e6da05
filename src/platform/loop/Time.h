#pragma once
// Game time, advanced by the main loop. Scaled time stops at a time scale of
// 0; unscaled time is real time. Inside FixedUpdate, deltaTime is the step.
#include <cstdint>

class Time {
public:
    static float deltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static float time() { return static_cast<float>(_time); }
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    static double timeAsDouble() { return _time; }
    static double unscaledTimeAsDouble() { return _unscaledTime; }
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static uint64_t frameCount() { return _frameCount; }
    static bool inFixedStep() { return _inFixedStep; }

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
