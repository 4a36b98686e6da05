#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

Scene& Component::scene() const { return _gameObject->scene(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Scene& owner = scene();
    if (!owner.isLive() || !_gameObject->activeInHierarchy() || !IsAlive()) return;
    if (enabled) {
        if (!_awoken) {
            if (owner._lifecycleSuspended > 0) return;
            owner.Wake(*this);
        }
        owner.Enable(*this);
    } else {
        owner.Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy() && IsAlive(); }

bool Component::CompareTag(const std::string& tag) const { return _gameObject->tag == tag; }

void Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) return;
    scene().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { scene().routines().StopAll(*this); }

void Component::Update() { _noUpdate = true; }
void Component::FixedUpdate() { _noFixedUpdate = true; }
void Component::LateUpdate() { _noLateUpdate = true; }
