#include "platform/loop/MainLoop.h"

#include "platform/loop/MainThreadQueue.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {
// By index: a hook may be the first user of a system, which then joins the list.
template <typename Hook>
void ForEachSystem(Scene& scene, Hook hook) {
    for (size_t i = 0; i < scene.systems().size(); ++i) hook(*scene.systems()[i]);
}
}  // namespace

void MainLoop::RunFrame(float unscaledDt) {
    Scene& scene = _scene;
    Time::BeginFrame(unscaledDt);
    ForEachSystem(scene, [&](SceneSystem& s) { s.BeginFrame(unscaledDt); });
    MainThreadQueue::Drain();

    scene.RunPendingStarts();
    const float fixedDt = Time::StepSeconds();
    _accumulator += Time::FrameSeconds();
    _fixedStepsLastFrame = 0;
    while (_accumulator >= fixedDt && _fixedStepsLastFrame < MAX_FIXED_STEPS_PER_FRAME) {
        Time::SetInFixedStep(true);
        scene.RunPhysicsStep();
        ForEachSystem(scene, [&](SceneSystem& s) { s.FixedStep(fixedDt); });
        Time::SetInFixedStep(false);
        _accumulator -= fixedDt;
        ++_fixedStepsLastFrame;
        scene.RunPendingStarts();
    }
    // After a long stall, drop the backlog instead of spiralling.
    if (_accumulator >= fixedDt) _accumulator = 0.0;

    scene.RunUpdate();
    scene.routines().Tick();
    ForEachSystem(scene, [&](SceneSystem& s) { s.AdvanceTweens(Time::FrameSeconds(), unscaledDt); });
    scene.RunAfterUpdate();
    ForEachSystem(scene, [](SceneSystem& s) { s.Render(); });
    if (_overlay) _overlay();
    scene.routines().EndOfFrame();
    scene.FlushDestroyed();
}

void RunFrames(Scene& scene, int frames, float dt) {
    MainLoop loop(scene);
    for (int i = 0; i < frames; ++i) loop.RunFrame(dt);
}

}  // namespace engine
