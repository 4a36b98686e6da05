#include "platform/loop/MainLoop.h"

#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"

void MainLoop::RunFrame(float unscaledDt) {
    Scene& scene = _scene;
    Time::BeginFrame(unscaledDt);
    for (SceneSystem* system : scene.systems()) system->BeginFrame(unscaledDt);

    scene.RunPendingStarts();
    const float fixedDt = Time::fixedDeltaTime();
    _accumulator += Time::deltaTime();
    _fixedStepsLastFrame = 0;
    while (_accumulator >= fixedDt && _fixedStepsLastFrame < MAX_FIXED_STEPS_PER_FRAME) {
        Time::SetInFixedStep(true);
        scene.RunFixedUpdate();
        for (SceneSystem* system : scene.systems()) system->FixedStep(fixedDt);
        Time::SetInFixedStep(false);
        _accumulator -= fixedDt;
        ++_fixedStepsLastFrame;
        scene.RunPendingStarts();
    }
    // After a long stall, drop the backlog instead of spiralling.
    if (_accumulator >= fixedDt) _accumulator = 0.0;

    scene.RunUpdate();
    scene.routines().Tick();
    for (SceneSystem* system : scene.systems()) system->AdvanceTweens(Time::deltaTime(), unscaledDt);
    scene.RunLateUpdate();
    for (SceneSystem* system : scene.systems()) system->Render();
    if (_overlay) _overlay();
    scene.routines().EndOfFrame();
    scene.FlushDestroyed();
}

void RunFrames(Scene& scene, int frames, float dt) {
    MainLoop loop(scene);
    for (int i = 0; i < frames; ++i) loop.RunFrame(dt);
}
