#pragma once
// Game time of the current engine, advanced by the main loop. Scaled time
// stops at a time scale of 0; unscaled time is real time. Inside
// OnPhysicsStep, FrameSeconds is the step. A new Engine starts at time 0.
#include "platform/engine/Engine.h"

#include <cstdint>

namespace engine {

class Time {
public:
    static float FrameSeconds() {
        const TimeState& t = State();
        return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
    }
    static float RealFrameSeconds() { return State().unscaledDeltaTime; }
    static float StepSeconds() { return State().fixedDeltaTime; }
    static float Seconds() { return static_cast<float>(State().time); }
    static float RealSeconds() { return static_cast<float>(State().unscaledTime); }
    static double SecondsExact() { return State().time; }
    static double RealSecondsExact() { return State().unscaledTime; }
    static float Scale() { return State().timeScale; }
    static void SetScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
    static uint64_t FrameCount() { return State().frameCount; }
    static bool InPhysicsStep() { return State().inFixedStep; }

private:
    friend class MainLoop;
    static TimeState& State() { return Engine::Current()._time; }
    static void BeginFrame(float unscaledDt);
    static void SetInFixedStep(bool inFixed) { State().inFixedStep = inFixed; }
};

}  // namespace engine
