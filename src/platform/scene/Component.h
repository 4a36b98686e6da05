#pragma once
// Base of every behaviour attached to a GameObject. The scene calls the
// moments below in the frame order written down in MainLoop::RunFrame.
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

class Collider;
struct Collision;
class GameObject;
class Routine;
class Scene;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool CompareTag(const std::string& tag) const;

    // Runs the routine at once up to its first wait; it then advances in the
    // frame's routine stage until it ends, this component is destroyed or its
    // object is deactivated.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Contact moments, delivered by the physics world after each fixed step.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The three stepping moments default to "not wanted": the first call of a
    // default marks the component so the scene stops calling it.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class GameObject;
    void MarkDestroyed() { Invalidate(); }
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable ran and OnDisable has not
    bool _noUpdate = false;
    bool _noFixedUpdate = false;
    bool _noLateUpdate = false;
};
