/*
 * Keeps one engine current at a time and passes the handle table along the chain of nested
 * engines. An engine takes the table from the one before it and gives it back when it ends, so
 * engines must end in reverse order of creation.
 */
#include "platform/engine/Engine.h"

#include "platform/input/InputSource.h"
#include "platform/prefs/PreferenceStore.h"

#include <vector>

namespace engine {

namespace {
// A function-local static, so resets can be registered during static initialisation in any order.
std::vector<std::function<void()>>& RunResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void ResetRunState() {
    for (const auto& reset : RunResets()) reset();
}
}  // namespace

Engine::Engine(ProcessEngine) { Install(); }

Engine& Engine::Process() {
    // Never destroyed: objects held by other statics die at exit after it,
    // and still give their handle slots back.
    static Engine* process = new Engine(ProcessEngine{});
    return *process;
}

Engine::Engine() : _previous(&Current()) {
    _handles = std::move(_previous->_handles);
    Install();
    ResetRunState();
}

Engine::~Engine() {
    // Runs while this engine is still the current one.
    ResetRunState();
    _previous->_handles = std::move(_handles);
    _previous->Install();
}

void Engine::Install() {
    _current = this;
    HandleTable::Install(_handles);
}

void Engine::AddRunReset(std::function<void()> reset) { RunResets().push_back(std::move(reset)); }

PreferenceStore& Engine::Store() {
    if (_store) return *_store;
    if (!_memoryStore) _memoryStore = PreferenceStore::OpenInMemory();
    return *_memoryStore;
}

}  // namespace engine
