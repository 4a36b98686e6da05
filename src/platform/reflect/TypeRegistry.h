#pragma once
// Every component type the data may name, registered once by its .cpp:
//   REGISTER_COMPONENT(Shop);
#include "platform/reflect/Reflector.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

class TypeRegistry {
public:
    template <typename T>
    static bool RegisterComponent(const char* name) {
        static_assert(std::is_base_of_v<Component, T>);
        TypeInfo info;
        info.name = name;
        info.type = typeid(T);
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        info.ownerOf = [](Component& c) -> void* { return static_cast<T*>(&c); };
        info.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        if constexpr (Reflected<T>) {
            Reflector<T> reflector(info);
            T::Reflect(reflector);
        }
        Add(std::move(info));
        return true;
    }

    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* Of(const Component& component) { return Find(std::type_index(typeid(component))); }
    static const std::map<std::string, TypeInfo>& All();

    // Calls the named handler on the first component of `object` that has it
    // (animation events); returns false when none has.
    static bool InvokeOnObject(SceneObject& object, const std::string& handler, const HandlerCall& call = {});

private:
    static void Add(TypeInfo info);
    static std::map<std::string, TypeInfo>& ByName();
    static std::unordered_map<std::type_index, const TypeInfo*>& ByType();
};

#define REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool registered_##T = ::engine::TypeRegistry::RegisterComponent<T>(#T)

}  // namespace engine
