/*
 * Keeps one save context per thread, so code that writes references can reach the file's id table
 * without being handed it.
 */
#include "platform/reflect/SaveContext.h"

#include <cassert>

namespace engine {

namespace {
thread_local const SaveContext* current = nullptr;
}

SaveContext::SaveContext(std::unordered_map<const SceneObject*, int> ids) : _ids(std::move(ids)) {
    assert(!current && "a save is already being written on this thread");
    current = this;
}

// Resetting to null, not to a previous context, relies on saves not nesting.
SaveContext::~SaveContext() { current = nullptr; }

const SaveContext* SaveContext::Current() { return current; }

std::optional<std::string> SaveContext::ReferenceTo(const SceneObject& object) const {
    auto it = _ids.find(&object);
    if (it == _ids.end()) return std::nullopt;
    return "#" + std::to_string(it->second);
}

}  // namespace engine
