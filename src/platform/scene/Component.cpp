/*
 * Passes a component's requests on to its object and scene, and turns a change of the enabled flag
 * into the matching scene callbacks.
 */
#include "platform/scene/Component.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _sceneObject->transform(); }

Scene& Component::scene() const { return _sceneObject->scene(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Scene& owner = scene();
    // The flag is already stored, so an inactive object picks it up when it is activated.
    if (!owner.isLive() || !_sceneObject->IsActiveInTree() || !IsAlive()) return;
    if (enabled) {
        if (!_awoken) {
            // ResumeLifecycle wakes it later and reads the flag then.
            if (owner._lifecycleSuspended > 0) return;
            owner.Wake(*this);
        }
        owner.Enable(*this);
    } else {
        owner.Disable(*this);
    }
}

bool Component::IsEnabledInTree() const { return _enabled && _sceneObject->IsActiveInTree() && IsAlive(); }

bool Component::HasTag(const std::string& tag) const { return _sceneObject->tag == tag; }

void Component::StartRoutine(Routine routine) {
    if (!IsEnabledInTree()) return;
    scene().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { scene().routines().StopAll(*this); }

// An override must not call this base version, or the scene drops the component from that step's
// list.
void Component::Update() { _noUpdate = true; }
void Component::OnPhysicsStep() { _noFixedUpdate = true; }
void Component::OnAfterUpdate() { _noLateUpdate = true; }

}  // namespace engine
