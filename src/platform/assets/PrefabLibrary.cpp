/*
 * Builds a prefab the first time it is asked for and hands out the same root object afterwards.
 * Get has SceneLoader build the asset in the shared template scene and accepts it if no problem
 * was recorded and it has one root. A prefab nested in another comes back into Get through
 * SceneLoader, which is how a cycle shows up.
 */
#include "platform/assets/PrefabLibrary.h"

#include "platform/assets/Assets.h"
#include "platform/assets/PrefabRefCodec.h"
#include "platform/assets/SceneLoader.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

#include <map>
#include <memory>
#include <set>

namespace engine {

namespace {
std::unique_ptr<Scene> templates;
std::map<std::string, const SceneObject*> loaded;
// Names whose Get call is still running further up the stack.
std::set<std::string> loading;
std::set<std::string> failed;
}  // namespace

Scene& PrefabLibrary::Templates() {
    if (!templates) templates = std::make_unique<Scene>(Scene::Kind::Template);
    return *templates;
}

void PrefabLibrary::Clear() {
    loaded.clear();
    failed.clear();
    templates.reset();
}

const SceneObject* PrefabLibrary::Get(const std::string& name) {
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    // Failures are remembered, so a broken prefab is logged at the first request and not at each
    // spawn; Clear allows a new try.
    if (failed.contains(name)) return nullptr;
    const AssetFile* asset = Assets::Find("Prefab", name);
    if (!asset) {
        Log::Error("No prefab named \"{}\" (expected a .json asset with \"type\": \"Prefab\")", name);
        failed.insert(name);
        return nullptr;
    }
    if (loading.contains(name)) {
        Log::Error("{}: the prefab \"{}\" contains itself", asset->relative, name);
        // Not added to failed here: the null makes the outer load of this name fail, and that call
        // adds it.
        return nullptr;
    }
    loading.insert(name);
    LoadContext ctx(asset->relative);
    std::vector<SceneObject*> roots = SceneLoader::Load(Templates(), asset->data, ctx);
    loading.erase(name);
    if (roots.size() != 1) ctx.Error("$.objects", "a prefab has exactly one root object");
    if (!ctx.ok()) {
        for (const LoadProblem& problem : ctx.problems()) Log::Error("{}", problem.ToString());
        failed.insert(name);
        return nullptr;
    }
    loaded[name] = roots.front();
    return roots.front();
}

void FieldCodec<PrefabRef>::Load(PrefabRef& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        v.name.clear();
        return;
    }
    if (!j.is_string()) return ctx.Error(path, "expected a prefab name");
    v.name = j.get<std::string>();
    // Looks the asset up without building it, so two prefabs may name each other in fields without
    // forming a cycle.
    if (!Assets::Find("Prefab", v.name)) ctx.Error(path, "no prefab named \"" + v.name + "\"");
}

}  // namespace engine
