/*
 * Builds objects from the JSON of scenes and prefabs. Load suspends the scene's lifecycle, has
 * LoadObject create the objects from the top down, resolves references and then resumes the
 * lifecycle. LoadObject calls itself for children and passes placement, components and overrides
 * to the helpers above it. An entry naming a prefab goes through PrefabLibrary, which may come
 * back into Load for the template scene. Bad input is recorded in the LoadContext with its JSON
 * path and the load goes on, so one pass can report many problems.
 */
#include "platform/assets/SceneLoader.h"

#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {

void LoadTransform(Transform& transform, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.Error(path, "expected an object with position, rotation and scale");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string key = it.key();
        glm::vec3 value{0.0f};
        if (key != "position" && key != "rotation" && key != "scale") {
            ctx.Error(JsonKey(path, key), "unknown transform field (position, rotation, scale)");
            continue;
        }
        // Starting from the current value means that whatever the codec leaves untouched is
        // written back as it was.
        if (key == "scale") value = transform.localScale();
        if (key == "position") value = transform.localPosition();
        if (key == "rotation") value = transform.localEulerAngles();
        FieldCodec<glm::vec3>::Load(value, it.value(), ctx, JsonKey(path, key));
        if (key == "position") transform.SetLocalPosition(value);
        if (key == "rotation") transform.SetLocalEulerAngles(value);
        if (key == "scale") transform.SetLocalScale(value);
    }
}

void LoadComponent(SceneObject& object, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        return ctx.Error(path, "expected a component object with a \"type\"");
    const std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) return ctx.Error(JsonKey(path, "type"), "unknown component type \"" + typeName + "\"");
    // The component is attached before its fields are read, so a bad field is reported but the
    // component stays on the object. An unknown type has already returned and attaches nothing.
    Component& component = object.Add(type->create());
    if (j.contains("enabled")) {
        if (!j["enabled"].is_boolean()) ctx.Error(JsonKey(path, "enabled"), "expected true or false");
        else if (!j["enabled"].get<bool>()) component.SetEnabled(false);
    }
    // These two keys were dealt with above and are named here so that they are not taken for
    // fields of the component.
    type->LoadFields(type->ownerOf(component), j, ctx, path, {"type", "enabled"});
}

void ApplyOverrides(SceneObject& object, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.Error(path, "expected {\"ComponentType\": {\"field\": value}}");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string at = JsonKey(path, it.key());
        const TypeInfo* type = TypeRegistry::Find(it.key());
        if (!type) {
            ctx.Error(at, "unknown component type \"" + it.key() + "\"");
            continue;
        }
        Component* target = nullptr;
        // The search has no early exit: with two matching components, the last one gets the
        // overrides. Components on child objects are not searched.
        for (const auto& c : object.components()) {
            if (type->matches(*c)) target = c.get();
        }
        if (!target) {
            ctx.Error(at, "the prefab's root has no " + it.key());
            continue;
        }
        if (!it.value().is_object()) {
            ctx.Error(at, "expected an object of fields");
            continue;
        }
        type->LoadFields(type->ownerOf(*target), it.value(), ctx, at, {}, TypeInfo::Definition::Override);
    }
}

void LoadObject(Scene& scene, const nlohmann::json& j, LoadContext& ctx, const std::string& path, Transform* parent,
                std::vector<SceneObject*>* roots) {
    if (!j.is_object()) return ctx.Error(path, "expected an object");
    SceneObject* object = nullptr;
    // The prefab key decides how the object comes into being, so it is read before the loop over
    // the other keys. If the prefab cannot be had, the whole entry is dropped, its children
    // included.
    if (j.contains("prefab")) {
        if (!j["prefab"].is_string()) return ctx.Error(JsonKey(path, "prefab"), "expected a prefab name");
        const std::string prefabName = j["prefab"].get<std::string>();
        const SceneObject* prefab = PrefabLibrary::Get(prefabName);
        if (!prefab) return ctx.Error(JsonKey(path, "prefab"), "no prefab named \"" + prefabName + "\"");
        object = &scene.Spawn(*prefab, parent);
    } else {
        object = &scene.CreateObject("SceneObject", parent);
    }
    // Children are loaded with a null roots, so just the top-level objects are returned to the
    // caller and registered with AddRoot.
    if (roots) {
        roots->push_back(object);
        ctx.AddRoot(*object);
    }
    // nlohmann::json keeps object keys sorted, so they are handled alphabetically whatever their
    // order in the file: children, then components, then overrides. An override can therefore
    // reach a component added by the same entry.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& value = it.value();
        const std::string at = JsonKey(path, key);
        if (key == "prefab") continue;
        if (key == "name") FieldCodec<std::string>::Load(object->name, value, ctx, at);
        else if (key == "tag") FieldCodec<std::string>::Load(object->tag, value, ctx, at);
        else if (key == "layer") {
            FieldCodec<int>::Load(object->layer, value, ctx, at);
            // The bounds are inclusive: 0 and 31 pass, while -1 and 32 are reported.
            if (object->layer < 0 || object->layer > 31) ctx.Error(at, "a layer is 0 to 31");
        } else if (key == "active") {
            bool active = true;
            FieldCodec<bool>::Load(active, value, ctx, at);
            object->Activate(active);
        } else if (key == "id") {
            int id = 0;
            FieldCodec<int>::Load(id, value, ctx, at);
            ctx.AddLocalId(id, *object);
        } else if (key == "transform") LoadTransform(object->transform(), value, ctx, at);
        else if (key == "components") {
            if (!value.is_array()) {
                ctx.Error(at, "expected an array of components");
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i) LoadComponent(*object, value[i], ctx, JsonIndex(at, i));
        } else if (key == "children") {
            if (!value.is_array()) {
                ctx.Error(at, "expected an array of objects");
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i)
                LoadObject(scene, value[i], ctx, JsonIndex(at, i), &object->transform(), nullptr);
        } else if (key == "overrides") ApplyOverrides(*object, value, ctx, at);
        else ctx.Error(at, "unknown object field");
    }
}

}  // namespace

std::vector<SceneObject*> SceneLoader::Load(Scene& scene, const nlohmann::json& document, LoadContext& ctx,
                                           Transform* parent) {
    std::vector<SceneObject*> roots;
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        ctx.Error("$.objects", "expected an array of objects");
        return roots;
    }
    // Placed after the check that returns early, so that return leaves nothing suspended. Without
    // the pause, an object could wake before later ones in the document exist.
    scene.SuspendLifecycle();
    const nlohmann::json& objects = document["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        LoadObject(scene, objects[i], ctx, JsonIndex("$.objects", i), parent, &roots);
    // Has to wait for the whole loop, because a reference may use an id that appears further down
    // the document. It comes before the resume so that waking objects find their references set.
    ctx.ResolveReferences();
    scene.ResumeLifecycle();
    return roots;
}

bool SceneLoader::LoadSceneAsset(Scene& scene, const std::string& name) {
    const AssetFile* asset = Assets::Find("Scene", name);
    if (!asset) {
        Log::Error("No scene named \"{}\" under {} (expected scenes/{}.json with \"type\": \"Scene\")", name,
                   Assets::Root().string(), name);
        return false;
    }
    LoadContext ctx(asset->relative);
    // Objects that were built stay in the scene even when problems make this return false.
    Load(scene, asset->data, ctx);
    for (const LoadProblem& problem : ctx.problems()) Log::Error("{}", problem.ToString());
    return ctx.ok();
}

}  // namespace engine
