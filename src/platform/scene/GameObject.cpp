/*
 * Reports attached components, active flag changes and parent changes to the Scene, which updates
 * its lists and runs the callbacks.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

GameObject::GameObject(Scene& scene) : _scene(&scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    const Transform* parent = _transform->parent();
    _scene->RefreshActivation(*this, parent ? parent->gameObject().activeInHierarchy() : true);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The owner is set before the scene hears of the component, since callbacks may use it.
    attached._gameObject = this;
    _components.push_back(std::move(component));
    // The first component attached must be the Transform; the cast is unchecked.
    if (!_transform) _transform = static_cast<Transform*>(&attached);
    _scene->OnComponentAttached(attached);
    return attached;
}

void GameObject::OnParentChanged() {
    _scene->OnRootsChanged(*this);
    const Transform* parent = _transform->parent();
    _scene->RefreshActivation(*this, parent ? parent->gameObject().activeInHierarchy() : true);
}
