#pragma once
// Live components by type, derived types included, so "find a component of
// type T" costs the same whatever the scene's size. A bucket per queried type
// is built on first query and kept up to date as components come and go.
// Buckets sit in a table by a small number each queried type gets on first
// use, so a lookup is an index, not a hash of the type's name.
#include "platform/scene/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

class ComponentIndex {
public:
    using Matcher = bool (*)(const Component&);
    using Bucket = std::vector<Ref<Component>>;

    template <typename T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }

    // The bucket of a type queried before, or null.
    const Bucket* Find(size_t slot) const {
        return slot < _bySlot.size() && _bySlot[slot] ? &_bySlot[slot]->components : nullptr;
    }
    const Bucket& Build(size_t slot, Matcher matches, const std::function<void(Bucket&)>& fill);
    void Add(Component& component);
    // Drops handles of destroyed components; called once a frame after destroys.
    void Compact();

private:
    struct Entry {
        Matcher matches;
        Bucket components;
    };
    static size_t NextSlot();

    std::vector<std::unique_ptr<Entry>> _bySlot;
    std::vector<Entry*> _entries;  // the built ones
};

}  // namespace engine
