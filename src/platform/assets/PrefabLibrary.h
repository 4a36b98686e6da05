#pragma once
// Prefab assets, loaded on first use into a template scene that never runs,
// and copied into live scenes with Scene::Spawn.
#include "platform/scene/SceneObject.h"

#include <string>

namespace engine {

class SceneObject;
class Scene;

class PrefabLibrary {
public:
    // The prefab's root object, or nullptr (with one error line) when the
    // asset is missing or broken.
    static const SceneObject* Get(const std::string& name);
    // Drops every loaded prefab (tests, a change of assets folder).
    static void Clear();
    static Scene& Templates();
};

// A field naming a prefab asset, authored as its name.
struct PrefabRef {
    std::string name;
    const SceneObject* Get() const { return name.empty() ? nullptr : PrefabLibrary::Get(name); }
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const PrefabRef&, const PrefabRef&) = default;
};

}  // namespace engine
