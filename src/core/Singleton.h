#pragma once
// The scene-service locator: Singleton<T>::Instance() returns the scene's
// component of type T (derived types included), creating one when there is
// none. Callers never keep the result: the lookup is cheap and a destroyed
// service is found again, or replaced, at the next access.
#include "core/LocatorReset.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeName.h"
#include "platform/scene/Scene.h"

#include <atomic>
#include <mutex>
#include <string>

namespace splashrun {
using namespace engine;

template <typename T>
class Singleton : public Component {
public:
    // None once the application began to quit or a Singleton-derived T was
    // destroyed; the caller must cope with none.
    static T* Instance() {
        State& state = GetState();
        if (state.shuttingDown.load()) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName());
            return nullptr;
        }
        // Re-entrant: a service whose OnCreate asks for its own type gets itself.
        std::lock_guard<std::recursive_mutex> guard(state.lock);
        if (T* cached = state.instance.Get()) return cached;
        Scene* scene = Scene::Active();
        if (!scene || scene->isShuttingDown()) return nullptr;
        if (T* found = scene->FindFirst<T>()) {
            state.instance = found;
            return found;
        }
        SceneObject& holder = scene->CreateObject(TypeName() + " (Singleton)");
        // Cached before its creation moment runs, so that moment finds it.
        scene->SuspendLifecycle();
        T& created = holder.Add<T>();
        state.instance = &created;
        scene->ResumeLifecycle();
        return state.instance.Get();
    }

    // The scene's T if there is one, never creating it: for callers that have
    // a fallback, or that run while the scene may be going away.
    static T* Find() {
        State& state = GetState();
        if (state.shuttingDown.load()) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(state.lock);
        if (T* cached = state.instance.Get()) return cached;
        Scene* scene = Scene::Active();
        if (!scene || scene->isShuttingDown()) return nullptr;
        T* found = scene->FindFirst<T>();
        if (found) state.instance = found;
        return found;
    }

    static bool IsShuttingDown() { return GetState().shuttingDown.load(); }

protected:
    // Subclasses that override these must call them too.
    void OnQuit() override { GetState().shuttingDown = true; }
    void OnDestroyed() override { GetState().shuttingDown = true; }

private:
    struct State {
        std::atomic<bool> shuttingDown{false};
        std::recursive_mutex lock;
        Ref<T> instance;
    };
    static State& GetState() {
        static State state;
        static const bool registered = [] {
            LocatorReset::Register([] {
                GetState().shuttingDown = false;
                GetState().instance = nullptr;
            });
            return true;
        }();
        (void)registered;
        return state;
    }
    // The class name without its namespaces, as players of the log expect.
    static std::string TypeName() {
        const std::string full = ReadableTypeName(typeid(T));
        const size_t cut = full.rfind("::");
        return cut == std::string::npos ? full : full.substr(cut + 2);
    }
};

}  // namespace splashrun
