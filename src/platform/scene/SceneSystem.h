#pragma once

namespace engine {

// A per-scene engine service (physics world, tweens, renderer, input feed).
// The main loop calls each hook at its fixed place in the frame.
class SceneObject;
class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    // Before anything else in the frame; real seconds since the last frame.
    virtual void BeginFrame(float unscaledDt) {}
    // After the components' OnPhysicsStep, once per fixed step.
    virtual void FixedStep(float fixedDt) {}
    virtual void AdvanceTweens(float scaledDt, float unscaledDt) {}
    virtual void Render() {}
    // Called for each object at its deferred destruction, before its memory goes.
    virtual void OnObjectDestroyed(SceneObject& object) {}

protected:
    Scene& scene() const { return *_scene; }

private:
    friend class Scene;
    Scene* _scene = nullptr;
};

}  // namespace engine
