#pragma once
// Owns the SceneObjects of one world and runs their moments. A template scene
// (prefab storage) holds objects that never wake; a live scene runs them and
// owns the engine's systems, made with it in one fixed order: physics,
// tweens, UI, rendering. MainLoop::RunFrame calls each at its place.
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/SceneObject.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class PhysicsWorld;
class RenderSystem;
class TweenManager;
class UiSystem;

class Scene {
public:
    enum class Kind { Live, Template };
    explicit Scene(Kind kind = Kind::Live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game is playing, held by the current Engine; the first
    // live scene made becomes it.
    static Scene* Active();
    static void Activate(Scene* scene);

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

    // Components of type T on active objects, in creation order; T may also
    // be an interface that components implement.
    template <typename T>
    T* FindFirst() const {
        for (const Ref<Component>& c : BucketFor<T>()) {
            Component* component = c.Get();
            if (component && component->sceneObject().IsActiveInTree()) return As<T>(component);
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const Ref<Component>& c : BucketFor<T>()) {
            Component* component = c.Get();
            if (component && (includeInactive || component->sceneObject().IsActiveInTree()))
                found.push_back(As<T>(component));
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

    // The systems of a live scene (a template scene has none).
    PhysicsWorld& physics() const { return *_physics; }
    TweenManager& tweens() const { return *_tweens; }
    UiSystem& ui() const { return *_ui; }
    RenderSystem& render() const { return *_render; }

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

    // T is a component type or an interface that components implement.
    template <typename T>
    static T* As(Component* component) {
        if constexpr (std::derived_from<T, Component>) return static_cast<T*>(component);
        else return dynamic_cast<T*>(component);
    }
    template <typename T>
    const std::vector<Ref<Component>>& BucketFor() const {
        const size_t slot = ComponentIndex::SlotOf<std::remove_cv_t<T>>();
        if (const ComponentIndex::Bucket* built = _index.Find(slot)) return *built;
        return _index.Build(
            slot, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [this](std::vector<Ref<Component>>& out) {
                for (const auto& object : _objects) {
                    for (const auto& c : object->_components) {
                        if (c->IsAlive() && dynamic_cast<const T*>(c.get())) out.emplace_back(c.get());
                    }
                }
            });
    }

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
    // Live scenes only. Made in the constructor, in this order; gone after
    // the objects, whose OnDestroyed may still talk to a system.
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<UiSystem> _ui;
    std::unique_ptr<RenderSystem> _render;
    RoutineScheduler _routines;
    int _lifecycleSuspended = 0;
    bool _quit = false;
    bool _tearingDown = false;
};

}  // namespace engine
