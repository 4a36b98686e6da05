#pragma once
// Owns the SceneObjects of one world and runs their moments. A template scene
// (prefab storage) holds objects that never wake; a live scene runs them.
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneSystem.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene {
public:
    enum class Kind { Live, Template };
    explicit Scene(Kind kind = Kind::Live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game is playing; the first live scene made becomes it.
    static Scene* Active() { return _active; }
    static void Activate(Scene* scene) { _active = scene; }

    bool isLive() const { return _kind == Kind::Live; }

    SceneObject& CreateObject(std::string name = "SceneObject", Transform* parent = nullptr);
    // Marks the object and its descendants destroyed at once (handles read as
    // none, lookups skip them); OnDisabled/OnDestroyed and freeing happen at the
    // end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Copies an object tree (possibly from another scene, such as a prefab),
    // remapping references inside the tree to the copies.
    SceneObject& Spawn(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& Spawn(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr);

    template <typename T>
    T* FindFirst() const {
        for (const Ref<Component>& c : BucketFor<T>()) {
            Component* component = c.Get();
            if (component && component->sceneObject().IsActiveInTree()) return static_cast<T*>(component);
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const Ref<Component>& c : BucketFor<T>()) {
            Component* component = c.Get();
            if (component && (includeInactive || component->sceneObject().IsActiveInTree()))
                found.push_back(static_cast<T*>(component));
        }
        return found;
    }
    SceneObject* Find(const std::string& path) const;
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag, bool includeInactive = false) const;
    const std::vector<SceneObject*>& rootObjects() const { return _roots; }
    size_t objectCount() const { return _objects.size(); }
    // Grows whenever an object or component joins or leaves: a cache of what
    // the scene holds stays good while this stays the same.
    uint64_t contentVersion() const { return _contentVersion; }

    template <typename S>
    S& GetSystem() {
        auto it = _systems.find(std::type_index(typeid(S)));
        if (it != _systems.end()) return static_cast<S&>(*it->second);
        auto system = std::make_unique<S>();
        S& added = *system;
        AddSystem(std::type_index(typeid(S)), std::move(system));
        return added;
    }
    template <typename S>
    S* FindSystem() const {
        auto it = _systems.find(std::type_index(typeid(S)));
        return it == _systems.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    const std::vector<SceneSystem*>& systems() const { return _systemOrder; }

    RoutineScheduler& routines() { return _routines; }

    // While suspended, new components wait for their creation moments; used to
    // build a whole tree before any of it wakes.
    void SuspendLifecycle() { ++_lifecycleSuspended; }
    void ResumeLifecycle();

    // Frame stages, called by MainLoop in its order.
    void RunPendingStarts();
    void RunPhysicsStep();
    void RunUpdate();
    void RunAfterUpdate();
    void FlushDestroyed();
    // Tells every component the application quits, then tears the scene down.
    void Quit();
    bool hasQuit() const { return _quit; }
    // Quitting or being torn down: no new services may be made.
    bool isShuttingDown() const { return _quit || _tearingDown; }

private:
    friend class SceneObject;
    friend class Component;

    template <typename T>
    const std::vector<Ref<Component>>& BucketFor() const {
        return _index.Bucket(
            std::type_index(typeid(T)),
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [this](std::vector<Ref<Component>>& out) {
                for (const auto& object : _objects) {
                    for (const auto& c : object->_components) {
                        if (c->IsAlive() && dynamic_cast<const T*>(c.get())) out.emplace_back(c.get());
                    }
                }
            });
    }

    void AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system);
    void OnComponentAttached(Component& component);
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void RefreshActivation(SceneObject& object, bool parentActive);
    void MarkDestroyed(SceneObject& object);
    void OnRootsChanged(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void RunStep(std::vector<Ref<Component>>& list, int which);

    Kind _kind;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    uint64_t _contentVersion = 0;
    mutable ComponentIndex _index;
    std::vector<Ref<Component>> _updateList, _fixedList, _lateList;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Component>> _pendingWake;
    std::vector<SceneObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> _systems;
    std::vector<SceneSystem*> _systemOrder;
    RoutineScheduler _routines;
    int _lifecycleSuspended = 0;
    bool _quit = false;
    bool _tearingDown = false;
    static inline Scene* _active = nullptr;
};

}  // namespace engine
