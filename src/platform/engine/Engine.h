#pragma once
// The engine's state for one run: game time, input, the preference store,
// the active scene and the handle table behind Ref<T>. App owns one per run
// and each test fixture one per test. The static facades the game calls
// (Time, Input, Preferences, Scene::Active, Ref) read the current engine, so
// making a new Engine starts all of it afresh at once:
//   Engine engine;            // time 0, no input, a memory store, no scene
//   Scene scene;              // becomes the active scene
//
// Engines nest: a new one is current until it ends, then the one before it
// is again; with none made, the process's own engine serves (tools, benches).
// The handle table passes from each engine to the next and back, because
// objects may outlive a run (prefab templates held by the library) and
// their handles must keep working.
#include "platform/input/InputState.h"
#include "platform/loop/TimeState.h"
#include "platform/scene/HandleTable.h"

#include <functional>
#include <memory>

namespace engine {

class AudioDevice;
class InputSource;
class PreferenceStore;
class Scene;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return _current ? *_current : Process(); }

    // State kept by the layers above for one run (the game's locators)
    // registers its reset here; every engine runs them all as it starts and
    // as it ends, so no run sees what another left behind.
    static void AddRunReset(std::function<void()> reset);

private:
    friend class AudioDevice;
    friend class Input;
    friend class Preferences;
    friend class Scene;
    friend class Time;

    struct ProcessEngine {};
    explicit Engine(ProcessEngine);
    static Engine& Process();
    void Install();
    // The store in use: the one set, else a memory store made on first use.
    PreferenceStore& Store();

    TimeState _time;
    InputState _input;
    std::unique_ptr<InputSource> _inputSource;
    PreferenceStore* _store = nullptr;  // installed with Preferences::Use
    std::unique_ptr<PreferenceStore> _memoryStore;
    Scene* _activeScene = nullptr;
    AudioDevice* _audio = nullptr;  // installed with AudioDevice::Use; none when headless
    HandleTable _handles;
    Engine* _previous = nullptr;

    static inline Engine* _current = nullptr;
};

}  // namespace engine
