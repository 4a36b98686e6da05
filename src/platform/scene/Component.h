#pragma once
// Base of every behaviour attached to a SceneObject. The scene calls the
// moments below in the frame order written down in MainLoop::RunFrame.
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Collider;
struct Collision;
class SceneObject;
class Routine;
class Scene;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *_sceneObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsEnabledInTree() const;

    template <typename T> T* FindComponent() const;
    template <typename T> T* FindInAncestors(bool includeInactive = false) const;
    template <typename T> T* FindInDescendants(bool includeInactive = false) const;
    template <typename T> std::vector<T*> FindAllInDescendants(bool includeInactive = false) const;
    bool HasTag(const std::string& tag) const;

    // Runs the routine at once up to its first wait; it then advances in the
    // frame's routine stage until it ends, this component is destroyed or its
    // object is deactivated.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Contact moments, delivered by the physics world after each fixed step.
    virtual void OnTriggerEntered(Collider& other) {}
    virtual void OnCollisionBegan(const Collision& collision) {}
    virtual void OnCollisionEnded(const Collision& collision) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // The three stepping moments default to "not wanted": the first call of a
    // default marks the component so the scene stops calling it.
    virtual void Update();
    virtual void OnPhysicsStep();
    virtual void OnAfterUpdate();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    void MarkDestroyed() { Invalidate(); }
    SceneObject* _sceneObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnabled ran and OnDisabled has not
    bool _noUpdate = false;
    bool _noFixedUpdate = false;
    bool _noLateUpdate = false;
};

}  // namespace engine
