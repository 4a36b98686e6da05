/*
 * Keeps a bucket of component handles for each queried type, filled by the caller's function on
 * first build and then extended by Add. Dead handles stay in a bucket until Compact.
 */
#include "platform/scene/ComponentIndex.h"

#include "platform/scene/Component.h"

#include <algorithm>

namespace engine {

size_t ComponentIndex::NextSlot() {
    static size_t next = 0;
    return next++;
}

const ComponentIndex::Bucket& ComponentIndex::Build(size_t slot, Matcher matches,
                                                    const std::function<void(Bucket&)>& fill) {
    if (slot >= _bySlot.size()) _bySlot.resize(slot + 1);
    // Entries live on the heap so the pointers in _entries survive a resize of _bySlot.
    _bySlot[slot] = std::make_unique<Entry>(Entry{matches, {}});
    Entry& entry = *_bySlot[slot];
    _entries.push_back(&entry);
    fill(entry.components);
    return entry.components;
}

void ComponentIndex::Add(Component& component) {
    for (Entry* entry : _entries) {
        // One component can land in several buckets.
        if (entry->matches(component)) entry->components.emplace_back(&component);
    }
}

void ComponentIndex::Compact() {
    for (Entry* entry : _entries) {
        auto& list = entry->components;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Component>& c) { return !c; }), list.end());
    }
}

}  // namespace engine
