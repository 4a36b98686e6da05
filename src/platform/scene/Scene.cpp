/*
 * Owns the objects of a scene and takes their components through life. Attaching wakes and enables
 * a component, or queues it while the lifecycle is suspended; enabling queues its first-frame
 * call, and the step lists call it only after RunPendingStarts has made that call. In a live scene
 * destruction has two stages: handles go dead at once, while callbacks and freeing wait for
 * FlushDestroyed. Callbacks may add or destroy things in the middle of a pass, which is why the
 * code swaps queues, loops by index and checks state again after a call.
 */
#include "platform/scene/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/ObjectCloner.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
enum Step { UPDATE = 0, FIXED_UPDATE = 1, LATE_UPDATE = 2 };
}

Scene::Scene(Kind kind) : _kind(kind) {
    if (kind != Kind::Live) return;
    _physics = std::make_unique<PhysicsWorld>();
    _tweens = std::make_unique<TweenManager>();
    _ui = std::make_unique<UiSystem>(*this);
    _render = std::make_unique<RenderSystem>(*this);
    // The first live scene becomes the active one; later ones leave it in place.
    if (!Active()) Activate(this);
}

Scene* Scene::Active() { return Engine::Current()._activeScene; }

void Scene::Activate(Scene* scene) { Engine::Current()._activeScene = scene; }

Scene::~Scene() {
    // From here on, an object destroyed by a callback is torn down at once instead of being
    // queued.
    _tearingDown = true;
    // Objects go before systems: their OnDestroyed may still talk to a system.
    while (!_roots.empty()) {
        SceneObject* root = _roots.back();
        MarkDestroyed(*root);
        // Takes the root off _roots, which is what lets the loop end.
        DestroyNow(*root);
        _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                      [](const auto& o) { return o->_torn; }),
                       _objects.end());
    }
    // The reverse of the order in which the constructor built them.
    _render.reset();
    _ui.reset();
    _tweens.reset();
    _physics.reset();
    if (Active() == this) Activate(nullptr);
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this));
    SceneObject& created = *object;
    created.name = std::move(name);
    _objects.push_back(std::move(object));
    // A new object starts as a root; OnRootsChanged takes it off this list once it has a parent.
    _roots.push_back(&created);
    // Goes on before parenting, which works through the Transform.
    created.Add<Transform>();
    if (parent) created.transform().SetParent(parent, false);
    return created;
}

void Scene::OnComponentAttached(Component& component) {
    ++_contentVersion;
    _index.Add(component);
    if (!isLive()) return;
    if (typeid(component) != typeid(Transform)) {
        // It joins all three step lists; RunStep weeds out those whose default version was called.
        _updateList.emplace_back(&component);
        _fixedList.emplace_back(&component);
        _lateList.emplace_back(&component);
    }
    if (_lifecycleSuspended > 0) {
        _pendingWake.emplace_back(&component);
        return;
    }
    if (component.sceneObject().IsActiveInTree()) {
        Wake(component);
        // OnCreate may have destroyed, disabled or deactivated the component, so all three are
        // checked again.
        if (component.IsAlive() && component._enabled && component.sceneObject().IsActiveInTree())
            Enable(component);
    }
}

void Scene::ResumeLifecycle() {
    assert(_lifecycleSuspended > 0 && "ResumeLifecycle without SuspendLifecycle");
    // Suspensions nest. Spawn with a position goes 1, then 2 inside Clone, back to 1, and
    // callbacks run when it reaches 0.
    if (--_lifecycleSuspended > 0) return;
    std::vector<Ref<Component>> pending;
    // Callbacks below may suspend and attach again; the swap sends those to a fresh list rather
    // than the one being walked.
    pending.swap(_pendingWake);
    for (const Ref<Component>& ref : pending) {
        Component* component = ref.Get();
        // One on an inactive object is dropped here, but its _awoken stays false, so
        // RefreshActivation wakes it later.
        if (!component || !component->sceneObject().IsActiveInTree() || component->_awoken) continue;
        Wake(*component);
        if (component->IsAlive() && component->_enabled && component->sceneObject().IsActiveInTree())
            Enable(*component);
    }
}

void Scene::Wake(Component& component) {
    if (component._awoken) return;
    // Set before the call, so that OnCreate activating its own object cannot run it twice.
    component._awoken = true;
    component.OnCreate();
}

void Scene::Enable(Component& component) {
    if (component._live || !component.IsAlive()) return;
    component._live = true;
    component.OnEnabled();
    // Switching off and on before the first frame can queue it twice; RunPendingStarts checks
    // _started.
    if (!component._started) _pendingStart.emplace_back(&component);
}

void Scene::Disable(Component& component) {
    if (!component._live) return;
    component._live = false;
    component.OnDisabled();
}

void Scene::RefreshActivation(SceneObject& object, bool parentActive) {
    const bool active = parentActive && object._activeOwn;
    // Descendants depend on this result alone, so an unchanged value ends the walk.
    if (active == object._activeInTree) return;
    object._activeInTree = active;
    // A queued object still updates its flags, but its callbacks are left to DestroyNow.
    if (isLive() && !object._destroyQueued) {
        // Index loops: a moment may add components to this very object.
        for (size_t i = 0; i < object._components.size(); ++i) {
            Component& component = *object._components[i];
            if (!component.IsAlive()) continue;
            if (active) {
                if (!component._awoken) {
                    if (_lifecycleSuspended > 0) continue;
                    Wake(component);
                }
                // Reads the stored flag again, because OnCreate may have deactivated the object.
                if (component._enabled && object._activeInTree) Enable(component);
            } else {
                Disable(component);
                // Deactivating an object ends its routines; disabling a single component does not.
                _routines.StopAll(component);
            }
        }
    }
    // Passes the stored flag, not the local one, in case a callback above changed it.
    for (Transform* child : object._transform->children())
        RefreshActivation(child->sceneObject(), object._activeInTree);
}

void Scene::OnRootsChanged(SceneObject& object) {
    const bool isRoot = object._transform->parent() == nullptr;
    auto it = std::find(_roots.begin(), _roots.end(), &object);
    if (isRoot && it == _roots.end()) _roots.push_back(&object);
    if (!isRoot && it != _roots.end()) _roots.erase(it);
}

void Scene::Destroy(SceneObject& object) {
    // Marking covers descendants too, so destroying a child after its parent does nothing.
    if (!object.IsAlive() || object._destroyQueued) return;
    ++_contentVersion;
    MarkDestroyed(object);
    // Here the object is freed before the call returns, so the caller's reference is no longer
    // usable.
    if (_tearingDown || !isLive()) {
        DestroyNow(object);
        _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                      [](const auto& o) { return o->_torn; }),
                       _objects.end());
        return;
    }
    _destroyQueue.push_back(&object);
}

void Scene::Destroy(Component& component) {
    assert(typeid(component) != typeid(Transform) && "a Transform goes with its SceneObject");
    if (!component.IsAlive()) return;
    ++_contentVersion;
    component.MarkDestroyed();
    _componentDestroyQueue.push_back(&component);
}

// Kills the handles of the whole branch before any teardown callback runs. The memory stays valid
// until the objects are erased.
void Scene::MarkDestroyed(SceneObject& object) {
    object._destroyQueued = true;
    for (auto& component : object._components) component->MarkDestroyed();
    object.MarkDestroyed();
    for (Transform* child : object._transform->children()) MarkDestroyed(child->sceneObject());
}

void Scene::DestroyNow(SceneObject& object) {
    object._torn = true;
    // Iterates over a copy, since each child removes itself from the parent's list. Children are
    // torn down before this object's own components.
    for (Transform* child : std::vector<Transform*>(object._transform->children())) DestroyNow(child->sceneObject());
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        Disable(component);
        // OnDestroyed pairs with OnCreate, so a component that never woke gets neither.
        if (component._awoken) component.OnDestroyed();
        _routines.StopAll(component);
    }
    if (Transform* parent = object._transform->parent()) {
        auto& siblings = parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object._transform), siblings.end());
        object._transform->_parent = nullptr;
    } else {
        _roots.erase(std::remove(_roots.begin(), _roots.end(), &object), _roots.end());
    }
}

void Scene::FlushDestroyed() {
    if (_destroyQueue.empty() && _componentDestroyQueue.empty()) return;
    ++_contentVersion;
    // OnDestroyed may destroy more; keep going until nothing is queued.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Component*> components;
        // Anything destroyed by these callbacks lands in the emptied queue and is handled in the
        // next round.
        components.swap(_componentDestroyQueue);
        for (Component* component : components) {
            Disable(*component);
            if (component->_awoken) component->OnDestroyed();
            _routines.StopAll(*component);
            // Components go before objects: one queued along with its object is already removed
            // when DestroyNow runs, so it gets OnDestroyed once.
            auto& owned = component->_sceneObject->_components;
            owned.erase(std::remove_if(owned.begin(), owned.end(),
                                       [component](const auto& c) { return c.get() == component; }),
                        owned.end());
        }
        std::vector<SceneObject*> objects;
        objects.swap(_destroyQueue);
        for (SceneObject* object : objects) DestroyNow(*object);
    }
    // Torn objects are freed only after the queues are empty, because the queues hold plain
    // pointers.
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(), [](const auto& o) { return o->_torn; }),
                   _objects.end());
    _index.Compact();
    auto dropDead = [](std::vector<Ref<Component>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Component>& c) { return !c; }), list.end());
    };
    dropDead(_updateList);
    dropDead(_fixedList);
    dropDead(_lateList);
}

SceneObject& Scene::Spawn(const SceneObject& original, Transform* parent) {
    return ObjectCloner::Clone(*this, original, parent);
}

SceneObject& Scene::Spawn(const SceneObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    // The outer suspension holds callbacks back past Clone, so OnCreate already sees the final
    // position.
    SuspendLifecycle();
    SceneObject& copy = ObjectCloner::Clone(*this, original, parent);
    copy.transform().SetPositionAndRotation(position, rotation);
    ResumeLifecycle();
    return copy;
}

SceneObject* Scene::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (SceneObject* root : _roots) {
        // For "Hud/Score", each root named Hud is tried in turn until one contains Score.
        if (!root->IsAlive() || root->name != rootName) continue;
        if (slash == std::string::npos) return root;
        if (Transform* found = root->transform().Find(path.substr(slash + 1)); found && found->IsAlive())
            return &found->sceneObject();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(const std::string& tag, bool includeInactive) const {
    std::vector<SceneObject*> found;
    for (const auto& object : _objects) {
        if (object->IsAlive() && (includeInactive || object->_activeInTree) && object->tag == tag)
            found.push_back(object.get());
    }
    return found;
}

void Scene::RunPendingStarts() {
    // A Start may create objects whose components start in the same pass.
    for (int pass = 0; pass < 64 && !_pendingStart.empty(); ++pass) {
        std::vector<Ref<Component>> pending;
        pending.swap(_pendingStart);
        for (const Ref<Component>& ref : pending) {
            Component* component = ref.Get();
            // One disabled before its first frame is dropped here and queued again by Enable.
            if (!component || component->_started || !component->_live) continue;
            component->_started = true;
            component->OnFirstFrame();
        }
    }
}

void Scene::RunStep(std::vector<Ref<Component>>& list, int which) {
    bool dropped = false;
    // Entries added during the pass lie beyond this count and wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].Get();
        if (!c) {
            dropped = true;
            continue;
        }
        if (!c->_started || !c->_live) continue;
        switch (which) {
            case UPDATE:
                // The default Update set this flag on its first call. The slot is only cleared
                // here, so indexes hold until the loop ends.
                if (c->_noUpdate) { list[i] = nullptr; dropped = true; } else c->Update();
                break;
            case FIXED_UPDATE:
                if (c->_noFixedUpdate) { list[i] = nullptr; dropped = true; } else c->OnPhysicsStep();
                break;
            default:
                if (c->_noLateUpdate) { list[i] = nullptr; dropped = true; } else c->OnAfterUpdate();
                break;
        }
    }
    if (dropped)
        list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Component>& c) { return !c; }), list.end());
}

void Scene::RunPhysicsStep() { RunStep(_fixedList, FIXED_UPDATE); }
void Scene::RunUpdate() { RunStep(_updateList, UPDATE); }
void Scene::RunAfterUpdate() { RunStep(_lateList, LATE_UPDATE); }

void Scene::Quit() {
    if (_quit) return;
    _quit = true;
    // Loops by index because OnQuit may add objects or components, which can move the vectors'
    // storage.
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject& object = *_objects[i];
        for (size_t c = 0; c < object._components.size(); ++c) {
            Component& component = *object._components[c];
            if (component._awoken && component.IsAlive()) component.OnQuit();
        }
    }
}

}  // namespace engine
