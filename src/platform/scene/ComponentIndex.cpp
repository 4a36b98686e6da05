#include "platform/scene/ComponentIndex.h"

#include "platform/scene/Component.h"

#include <algorithm>

namespace engine {

const std::vector<Ref<Component>>& ComponentIndex::Bucket(
    std::type_index type, Matcher matches, const std::function<void(std::vector<Ref<Component>>&)>& fill) {
    auto it = _buckets.find(type);
    if (it == _buckets.end()) {
        it = _buckets.emplace(type, Entry{matches, {}}).first;
        fill(it->second.components);
    }
    return it->second.components;
}

void ComponentIndex::Add(Component& component) {
    for (auto& [type, entry] : _buckets) {
        if (entry.matches(component)) entry.components.emplace_back(&component);
    }
}

void ComponentIndex::Compact() {
    for (auto& [type, entry] : _buckets) {
        auto& list = entry.components;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Component>& c) { return !c; }), list.end());
    }
}

}  // namespace engine
