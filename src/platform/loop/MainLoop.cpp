#include "platform/loop/MainLoop.h"

#include "platform/input/Input.h"
#include "platform/loop/MainThreadQueue.h"
#include "platform/loop/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void MainLoop::RunFrame(float unscaledDt) {
    Time::BeginFrame(unscaledDt);
    ReadInput();
    RunFixedSteps();
    _scene.RunUpdate();
    _scene.routines().Tick();
    _scene.tweens().Advance(Time::FrameSeconds(), unscaledDt);
    _scene.RunAfterUpdate();
    // Nobody sees a frame that draws nothing (headless without screenshots):
    // it is neither laid out nor rendered.
    if (_scene.render().Draws()) {
        _scene.ui().LayOut();
        _scene.render().Render();
    }
    DrawOverlay();
    _scene.routines().EndOfFrame();
    _scene.FlushDestroyed();
}

void MainLoop::ReadInput() {
    Input::BeginFrame(Time::RealSecondsExact());
    _scene.ui().HandlePointer();
    // Work other threads posted, then the first frames of components made since the last frame.
    MainThreadQueue::Drain();
    _scene.RunPendingStarts();
}

void MainLoop::RunFixedSteps() {
    const float fixedDt = Time::StepSeconds();
    _accumulator += Time::FrameSeconds();
    _fixedStepsLastFrame = 0;
    while (_accumulator >= fixedDt && _fixedStepsLastFrame < MAX_FIXED_STEPS_PER_FRAME) {
        Time::SetInFixedStep(true);
        _scene.RunPhysicsStep();
        _scene.physics().Step(fixedDt);
        _scene.physics().DispatchContacts();
        Time::SetInFixedStep(false);
        _accumulator -= fixedDt;
        ++_fixedStepsLastFrame;
        _scene.RunPendingStarts();
    }
    // After a long stall, drop the backlog instead of spiralling.
    if (_accumulator >= fixedDt) _accumulator = 0.0;
}

void MainLoop::DrawOverlay() {
    if (_overlay) _overlay();
}

void RunFrames(Scene& scene, int frames, float dt) {
    MainLoop loop(scene);
    for (int i = 0; i < frames; ++i) loop.RunFrame(dt);
}

}  // namespace engine
