/*
 * Answers component queries on one object and over its tree. Each query tests the components with
 * dynamic_cast, so T may be a base class or an interface, and skips those no longer alive. Tree
 * queries follow the Transform links, parent() upwards and children() downwards, which makes the
 * Transform the only source of hierarchy here. The Scene and Transform classes are friends, since
 * they drive attachment, parent changes and destruction from outside.
 */
#pragma once
// A node of the scene: a name, a tag, a layer, an active flag, a Transform and
// the components it owns. Created and destroyed through its Scene.
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene& scene() const { return *_scene; }
    // Valid only after the first Attach, which sets the pointer.
    Transform& transform() const { return *_transform; }

    bool IsActiveSelf() const { return _activeOwn; }
    // Reads a stored flag instead of walking the ancestors; Activate and OnParentChanged ask the
    // Scene to refresh it.
    bool IsActiveInTree() const { return _activeInTree; }
    void Activate(bool active);
    bool HasTag(const std::string& other) const { return tag == other; }

    template <typename T>
    T& Add() {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>();
        // Taken before the move below; moving the unique_ptr leaves the component at the same
        // address, so the reference stays good.
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& Add(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // With several matches, the one attached first wins, because the list keeps attachment order.
    // Returns null when none matches.
    template <typename T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && found->IsAlive()) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) found.push_back(match);
        }
        return found;
    }
    // This object first, then each ancestor.
    template <typename T>
    T* FindInAncestors(bool includeInactive = false) const {
        for (const Transform* t = _transform; t; t = t->parent()) {
            const SceneObject& object = t->sceneObject();
            // An inactive object is passed over but the climb goes on: from a switched-off child
            // of an active parent, the parent's component can still be found.
            if (!includeInactive && !object.IsActiveInTree()) continue;
            if (T* found = object.FindComponent<T>()) return found;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    T* FindInDescendants(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, unlike the upward search, which
        // only skips it.
        if (!includeInactive && !IsActiveInTree()) return nullptr;
        if (T* found = FindComponent<T>()) return found;
        for (Transform* child : _transform->children()) {
            if (T* found = child->sceneObject().FindInDescendants<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    // The same walk, stopping at the first for which `accepts` holds; allocates nothing.
    template <typename T, typename Predicate>
    T* FindInDescendantsWhere(Predicate accepts, bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInTree()) return nullptr;
        // The predicate is passed on by value, so each child's walk works on its own copy; state
        // it changes there does not come back to this level.
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive() && accepts(*match)) return match;
        }
        for (Transform* child : _transform->children()) {
            if (T* found = child->sceneObject().template FindInDescendantsWhere<T>(accepts, includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAllInDescendants(bool includeInactive = false) const {
        // One vector is handed down the whole recursion, so results come in depth-first order,
        // this object's own matches first.
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    explicit SceneObject(Scene& scene);
    Component& Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void MarkDestroyed() { Invalidate(); }

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !IsActiveInTree()) return;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) found.push_back(match);
        }
        for (Transform* child : _transform->children()) child->sceneObject().CollectInChildren(found, includeInactive);
    }

    Scene* _scene;
    // Not owning: points at the Transform held in _components.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeOwn = true;
    bool _activeInTree = true;
    bool _destroyQueued = false;
    bool _torn = false;  // its moments ran; freed at the next sweep
};

// These bodies call SceneObject's templates, so they stand after the class is complete. They go
// through _sceneObject, which Attach sets, so the component must be attached first.
template <typename T> T* Component::FindComponent() const { return _sceneObject->FindComponent<T>(); }
template <typename T> T* Component::FindInAncestors(bool includeInactive) const {
    return _sceneObject->FindInAncestors<T>(includeInactive);
}
template <typename T> T* Component::FindInDescendants(bool includeInactive) const {
    return _sceneObject->FindInDescendants<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::FindAllInDescendants(bool includeInactive) const {
    return _sceneObject->FindAllInDescendants<T>(includeInactive);
}

}  // namespace engine
