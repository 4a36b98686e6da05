// Every registered component type survives load -> save -> instantiate with
// each of its fields changed from the default.
#include "platform/assets/SceneLoader.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Moves every number and flag away from its default; texts stay (they may
// be enum names or references) and so do empty lists.
nlohmann::json Perturb(const nlohmann::json& j) {
    if (j.is_boolean()) return !j.get<bool>();
    if (j.is_number_integer()) return j.get<long long>() + 1;
    // Through float: most authored numbers are floats, and a double sum would not survive them.
    if (j.is_number_float()) return static_cast<double>(static_cast<float>(j.get<double>() + 0.5));
    if (j.is_array() || j.is_object()) {
        nlohmann::json out = j;
        for (auto it = out.begin(); it != out.end(); ++it) *it = Perturb(*it);
        return out;
    }
    return j;
}

TEST(RoundTripTest, EveryRegisteredComponentLoadsSavesAndCopiesEachField) {
    ASSERT_FALSE(TypeRegistry::All().empty());
    for (const auto& [name, type] : TypeRegistry::All()) {
        Scene templates(Scene::Kind::Template);
        SceneObject& probe = templates.CreateObject("Probe");
        Component& defaults = probe.Add(type.create());
        const nlohmann::json authored = Perturb(type.SaveFields(type.ownerOf(defaults)));

        nlohmann::json component = authored;
        component["type"] = name;
        const nlohmann::json document = {{"objects", {{{"name", "Loaded"}, {"components", {component}}}}}};
        LoadContext ctx("round-trip");
        const auto roots = SceneLoader::Load(templates, document, ctx);
        // A default component leaves its required references unset; nothing else may fail.
        for (const LoadProblem& problem : ctx.problems())
            ASSERT_NE(problem.ToString().find("needs this field"), std::string::npos) << name << ": " << problem.ToString();
        ASSERT_EQ(roots.size(), 1u);
        Component& loaded = *roots[0]->components().back();
        EXPECT_EQ(type.SaveFields(type.ownerOf(loaded)), authored) << name << " loads and saves every field";

        SceneObject& copy = templates.Spawn(*roots[0]);
        Component& copied = *copy.components().back();
        EXPECT_EQ(type.SaveFields(type.ownerOf(copied)), authored) << name << " copies every field";
    }
}

}  // namespace
