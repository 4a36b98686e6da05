/*
 * Owns the component type descriptions and finds them by authored name or by C++ type. Add fills
 * both tables, and InvokeOnObject uses them to call a handler on an object by name.
 */
#include "platform/reflect/TypeRegistry.h"

#include "platform/scene/SceneObject.h"

#include <cassert>

namespace engine {

std::map<std::string, TypeInfo>& TypeRegistry::ByName() {
    // A local static is created on first use, so Add also works during static initialization.
    static std::map<std::string, TypeInfo> byName;
    return byName;
}

std::unordered_map<std::type_index, const TypeInfo*>& TypeRegistry::ByType() {
    static std::unordered_map<std::type_index, const TypeInfo*> byType;
    return byType;
}

void TypeRegistry::Add(TypeInfo info) {
    assert(!ByName().contains(info.name) && "a component type is registered twice");
    // Read before info is moved from below.
    const std::type_index type = info.type;
    auto [it, added] = ByName().emplace(info.name, std::move(info));
    // Elements of a std::map stay in place when others are added, so this pointer remains valid.
    ByType()[type] = &it->second;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : it->second;
}

const std::map<std::string, TypeInfo>& TypeRegistry::All() { return ByName(); }

bool TypeRegistry::InvokeOnObject(SceneObject& object, const std::string& handler, const HandlerCall& call) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (!component.IsAlive()) continue;
        const TypeInfo* info = Of(component);
        if (!info) continue;
        // The lookup goes by name alone: the first handler so named runs, whatever the call
        // carries, and later components are not asked.
        if (const HandlerInfo* h = info->FindHandler(handler)) {
            h->invoke(info->ownerOf(component), call);
            return true;
        }
    }
    return false;
}

}  // namespace engine
