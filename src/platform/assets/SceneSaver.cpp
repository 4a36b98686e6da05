/*
 * Turns a live scene into a scene document and puts it on disk. Save walks the objects twice:
 * NumberObjects gives out ids, then SaveObject writes each living object with its components and
 * children. TidyNumbers then shortens the floats of the finished document. The two walks must skip
 * the same dead objects, since SaveObject looks its object up with ids.at, which throws for a
 * missing one. SaveFile writes the text to a temporary file and renames it into place.
 */
#include "platform/assets/SceneSaver.h"

#include "platform/reflect/SaveContext.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

#include <charconv>
#include <fstream>
#include <system_error>
#include <unordered_map>

namespace engine {

namespace {

void NumberObjects(const SceneObject& object, std::unordered_map<const SceneObject*, int>& ids) {
    if (!object.IsAlive()) return;
    // Ids start at 1 and go parent first: a first root with two childless children gives 1, 2 and
    // 3. The return above leaves out a dead object's whole subtree.
    ids.emplace(&object, static_cast<int>(ids.size()) + 1);
    for (const Transform* child : object.transform().children()) NumberObjects(child->sceneObject(), ids);
}

// Float fields are written in their shortest form that reads back as the
// same float (0.1, not 0.10000000149011612), so saved files stay readable.
// Numbers a float cannot hold exactly are left as they are.
void TidyNumbers(nlohmann::json& j) {
    if (j.is_number_float()) {
        const double value = j.get<double>();
        const auto single = static_cast<float>(value);
        if (static_cast<double>(single) != value) return;
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, single);
        // A whole value such as 2.0 prints as 2 and is therefore stored as an integer.
        if (result.ec == std::errc()) j = nlohmann::json::parse(std::string(text, result.ptr), nullptr, false);
        return;
    }
    if (j.is_structured()) {
        for (auto& item : j) TidyNumbers(item);
    }
}

nlohmann::json SaveObject(const SceneObject& object, const std::unordered_map<const SceneObject*, int>& ids) {
    const Transform& t = object.transform();
    nlohmann::json out = {{"name", object.name},
                          {"id", ids.at(&object)},
                          {"transform",
                           {{"position", FieldCodec<glm::vec3>::Save(t.localPosition())},
                            {"rotation", FieldCodec<glm::vec3>::Save(t.localEulerAngles())},
                            {"scale", FieldCodec<glm::vec3>::Save(t.localScale())}}}};
    // The values left out here must equal those of a newly created object, or the saved scene
    // would load differently.
    if (object.tag != "Untagged") out["tag"] = object.tag;
    if (object.layer != 0) out["layer"] = object.layer;
    if (!object.IsActiveSelf()) out["active"] = false;
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
        const TypeInfo* type = TypeRegistry::Of(*component);
        // The object's transform can be among its components and has been written above, so it is
        // skipped along with dead and unregistered ones.
        if (!component->IsAlive() || !type || component.get() == &t) continue;
        nlohmann::json saved = {{"type", type->name}};
        if (!component->enabled()) saved["enabled"] = false;
        // update replaces equal keys, so a component field called type or enabled would overwrite
        // the entries set above.
        saved.update(type->SaveFields(type->ownerOf(*component)));
        components.push_back(std::move(saved));
    }
    if (!components.empty()) out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : t.children()) {
        if (child->sceneObject().IsAlive()) children.push_back(SaveObject(child->sceneObject(), ids));
    }
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

}  // namespace

nlohmann::json SceneSaver::Save(const Scene& scene) {
    std::unordered_map<const SceneObject*, int> ids;
    for (const SceneObject* root : scene.rootObjects()) NumberObjects(*root, ids);
    // Built once the ids are complete, since a reference may point to an object saved later, and
    // kept until the document is done: SaveFields is not handed the ids.
    const SaveContext references(ids);
    nlohmann::json objects = nlohmann::json::array();
    for (const SceneObject* root : scene.rootObjects()) {
        if (root->IsAlive()) objects.push_back(SaveObject(*root, ids));
    }
    nlohmann::json document = {{"type", "Scene"}, {"objects", std::move(objects)}};
    TidyNumbers(document);
    return document;
}

bool SceneSaver::SaveFile(const Scene& scene, const std::filesystem::path& file, std::string& error) {
    std::filesystem::path temporary = file;
    temporary += ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
        out << Save(scene).dump(2) << '\n';
        // Flushing brings out write errors that would otherwise wait in the buffer, so the test
        // below sees them.
        out.flush();
        if (!out) {
            error = "writing " + temporary.string() + " failed (disk full?)";
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code ec;
    // The stream was closed at the end of its block, so the temporary is complete before it takes
    // the place of the old file.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built first because the remove below reuses ec.
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    error.clear();
    return true;
}

}  // namespace engine
