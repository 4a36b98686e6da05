/*
 * Holds components in the order they were attached and finds them by dynamic_cast, so asking for a
 * base type also finds derived ones. The searches up and down the tree repeat that lookup along
 * the Transform links, and the Component templates at the end forward to them. Components marked
 * destroyed can remain in the list for a while, so the lookups test IsAlive.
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

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene& scene() const { return *_scene; }
    // Needs the Transform to have been attached; before that the pointer is null.
    Transform& transform() const { return *_transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool CompareTag(const std::string& other) const { return tag == other; }

    // Attaching can run the component's creation and enable callbacks before this returns, so
    // values the caller sets on the result come too late for them.
    template <typename T>
    T& AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // With several matches the one attached first wins; null means none is alive.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && found->IsAlive()) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->IsAlive()) found.push_back(match);
        }
        return found;
    }
    // This object first, then each ancestor.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = _transform; t; t = t->parent()) {
            const GameObject& object = t->gameObject();
            // An inactive object is skipped, not a reason to stop: an active ancestor above it can
            // still match.
            if (!includeInactive && !object.activeInHierarchy()) continue;
            if (T* found = object.GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Inactive here means inactive all the way down, so the whole branch is cut off.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : _transform->children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // The raw list, in which destroyed components may still appear; check IsAlive when walking it.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    explicit GameObject(Scene& scene);
    Component& Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void MarkDestroyed() { Invalidate(); }

    // One vector is passed down the recursion, so results come out with an object's own matches
    // ahead of those of its descendants.
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* match : GetComponents<T>()) found.push_back(match);
        for (Transform* child : _transform->children()) child->gameObject().CollectInChildren(found, includeInactive);
    }

    Scene* _scene;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    // This object's own switch. With it on under an inactive parent, _activeSelf is true and
    // _activeInHierarchy false.
    bool _activeSelf = true;
    // Cached result of the own switch and the parent's state; refreshed through the scene when
    // either changes.
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    bool _torn = false;  // its moments ran; freed at the next sweep
};

// Defined down here because the bodies need the complete GameObject type.
template <typename T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
