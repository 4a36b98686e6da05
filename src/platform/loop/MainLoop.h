#pragma once
// Runs frames of a scene. RunFrame is the frame, written out in its order.
#include <functional>

namespace engine {

class Scene;

class MainLoop {
public:
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    explicit MainLoop(Scene& scene) : _scene(scene) {}

    // One frame, `unscaledDt` real seconds after the previous one.
    void RunFrame(float unscaledDt);
    // Drawn after the scene, before destroys (the developer overlay).
    void SetOverlay(std::function<void()> overlay) { _overlay = std::move(overlay); }
    int fixedStepsLastFrame() const { return _fixedStepsLastFrame; }

private:
    void ReadInput();
    void RunFixedSteps();
    void DrawOverlay();

    Scene& _scene;
    double _accumulator = 0.0;
    int _fixedStepsLastFrame = 0;
    std::function<void()> _overlay;
};

// Steps `frames` frames of `dt` seconds each: the tests' and tools' way to run.
void RunFrames(Scene& scene, int frames, float dt = 1.0f / 60.0f);

}  // namespace engine
