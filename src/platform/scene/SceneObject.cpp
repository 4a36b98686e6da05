/*
 * Ties an object to its components and reports structural changes to its Scene: attaching a
 * component, switching the own active flag and changing parents each end in a Scene call.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene) : _scene(&scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::Activate(bool active) {
    if (_activeOwn == active) return;
    _activeOwn = active;
    const Transform* parent = _transform->parent();
    _scene->RefreshActivation(*this, parent ? parent->sceneObject().IsActiveInTree() : true);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached._sceneObject = this;
    _components.push_back(std::move(component));
    // The first component attached is cast unchecked, so it must be a Transform; the pointer is
    // set before the Scene hears of it.
    if (!_transform) _transform = static_cast<Transform*>(&attached);
    _scene->OnComponentAttached(attached);
    return attached;
}

void SceneObject::OnParentChanged() {
    _scene->OnRootsChanged(*this);
    const Transform* parent = _transform->parent();
    _scene->RefreshActivation(*this, parent ? parent->sceneObject().IsActiveInTree() : true);
}

}  // namespace engine
