#pragma once
// Live components by type, derived types included, so "find a component of
// type T" costs the same whatever the scene's size. A bucket per queried type
// is built on first query and kept up to date as components come and go.
#include "platform/scene/Ref.h"

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class ComponentIndex {
public:
    using Matcher = bool (*)(const Component&);

    const std::vector<Ref<Component>>& Bucket(std::type_index type, Matcher matches,
                                              const std::function<void(std::vector<Ref<Component>>&)>& fill);
    void Add(Component& component);
    // Drops handles of destroyed components; called once a frame after destroys.
    void Compact();

private:
    struct Entry {
        Matcher matches;
        std::vector<Ref<Component>> components;
    };
    std::unordered_map<std::type_index, Entry> _buckets;
};

}  // namespace engine
