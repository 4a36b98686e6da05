/*
 * Saves scenes with SceneSaver, loads the result with SceneLoader and checks that nothing was
 * lost. The main round trip goes from authored JSON to a scene, to saved JSON, to a second scene
 * and to JSON again; the two saved texts are compared, then the references in the second scene are
 * followed. Other tests write to a file in a temporary directory, including a write that must
 * fail, and repeat the round trip with the Template scene after it has run for a few frames.
 */
#include "platform/assets/SceneLoader.h"
#include "platform/assets/SceneSaver.h"
#include "platform/reflect/HandlerBinding.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/GameFixture.h"
#include "support/TempDirectory.h"

#include <fstream>

using namespace engine;

namespace {

// The handlers do nothing because the tests save and compare bindings without invoking them. Aim
// takes an object, so its binding has an object argument to save as well as a target.
class SavedLamp : public Component {
public:
    float brightness = 1.0f;
    void Flash() {}
    void Aim(SceneObject*) {}
    static void Reflect(Reflector<SavedLamp>& r) {
        r.Field("brightness", &SavedLamp::brightness);
        r.Handler("Flash", &SavedLamp::Flash);
        r.Handler("Aim", &SavedLamp::Aim);
    }
};
REGISTER_COMPONENT(SavedLamp);

// Covers references in three places: a single field, a list that may hold empty entries, and the
// targets and arguments of bindings.
class SavedWiring : public Component {
public:
    Ref<SavedLamp> lamp;
    std::vector<Ref<SceneObject>> spots;
    std::vector<HandlerBinding> onPress;
    static void Reflect(Reflector<SavedWiring>& r) {
        r.Field("lamp", &SavedWiring::lamp);
        r.Field("spots", &SavedWiring::spots);
        r.Field("onPress", &SavedWiring::onPress);
    }
};
REGISTER_COMPONENT(SavedWiring);

// Equal up to float rounding: rotations pass through quaternions on the way.
void ExpectSameJson(const nlohmann::json& a, const nlohmann::json& b, const std::string& path = "$") {
    // Numbers are handled before the type check because the JSON library gives 1 and 1.0 different
    // types, and a value may come back in the other form.
    if (a.is_number() && b.is_number()) {
        EXPECT_NEAR(a.get<double>(), b.get<double>(), 1e-3) << path;
        return;
    }
    ASSERT_EQ(a.type(), b.type()) << path;
    if (a.is_object()) {
        // Equal sizes together with the key check below prove that both objects have the same
        // keys. Without the size check, extra keys in b would go unnoticed.
        ASSERT_EQ(a.size(), b.size()) << path << ": " << a.dump() << " vs " << b.dump();
        for (auto it = a.begin(); it != a.end(); ++it) {
            // Must come before b is indexed: reading a missing key from a const JSON object is
            // undefined. A failed ASSERT leaves only this level of the recursion, and the caller
            // goes on with the next entry.
            ASSERT_TRUE(b.contains(it.key())) << path << "." << it.key();
            ExpectSameJson(it.value(), b[it.key()], path + "." + it.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << path;
        for (size_t i = 0; i < a.size(); ++i) ExpectSameJson(a[i], b[i], path + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(a, b) << path;
    }
}

// Two lamps of the same name under one parent: only ids tell them apart.
const char* const AUTHORED = R"({"objects": [
    {"name": "Street", "tag": "Road", "layer": 4, "transform": {"position": [1, 2, 3], "rotation": [10, 30, 0], "scale": [2, 1, 1]},
     "children": [
        {"name": "Lamp", "id": 1, "components": [{"type": "SavedLamp", "brightness": 0.1}]},
        {"name": "Lamp", "id": 2, "active": false, "components": [{"type": "SavedLamp", "enabled": false, "brightness": 0.7}]}]},
    {"name": "Wiring", "components": [{"type": "SavedWiring", "lamp": "#2", "spots": ["#1", "#2", null],
        "onPress": [{"target": "#2", "component": "SavedLamp", "handler": "Flash"},
                    {"target": "#1", "component": "SavedLamp", "handler": "Aim", "argument": "#2"}]}]}
]})";

class SceneSaverTest : public SceneFixture {
protected:
    nlohmann::json LoadAndSave(Scene& into, const nlohmann::json& document) {
        LoadContext ctx("inline");
        SceneLoader::Load(into, document, ctx);
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. A load
        // problem fails the test, but the save still runs.
        EXPECT_TRUE(ctx.ok()) << (ctx.ok() ? "" : ctx.problems()[0].ToString());
        return SceneSaver::Save(into);
    }
};

TEST_F(SceneSaverTest, ASavedSceneLoadsBackEqual) {
    const nlohmann::json saved = LoadAndSave(scene, nlohmann::json::parse(AUTHORED));
    Scene reloaded;
    const nlohmann::json resaved = LoadAndSave(reloaded, saved);
    // Compares two saved texts and not the authored one, which may leave out fields or write them
    // differently from Save.
    ExpectSameJson(saved, resaved);

    // The references name the same objects, though both lamps share a name.
    SceneObject* street = reloaded.rootObjects()[0];
    ASSERT_EQ(street->transform().childCount(), 2);
    SceneObject& first = street->transform().GetChild(0)->sceneObject();
    SceneObject& second = street->transform().GetChild(1)->sceneObject();
    const SavedWiring* wiring = reloaded.rootObjects()[1]->FindComponent<SavedWiring>();
    ASSERT_NE(wiring, nullptr);
    // The authored "#2" is the second lamp. A lookup by name could not tell it from the first.
    EXPECT_EQ(wiring->lamp.Get(), second.FindComponent<SavedLamp>());
    ASSERT_EQ(wiring->spots.size(), 3u);
    EXPECT_EQ(wiring->spots[0].Get(), &first);
    EXPECT_EQ(wiring->spots[1].Get(), &second);
    // The null keeps its place in the list, so the size stays at three and the other entries do
    // not shift.
    EXPECT_EQ(wiring->spots[2].Get(), nullptr);
    EXPECT_EQ(wiring->onPress[0].target.Get(), &second);
    // This binding targets the first lamp and passes the second, so mixing up target and argument
    // would show.
    EXPECT_EQ(wiring->onPress[1].objectArgument.Get(), &second);
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_FALSE(second.FindComponent<SavedLamp>()->enabled());
    EXPECT_EQ(street->tag, "Road");
    EXPECT_EQ(street->layer, 4);
    EXPECT_NEAR(street->transform().localEulerAngles().y, 30.0f, 1e-3);
    // 0.1 held as a float and widened to double prints as 0.10000000149011612, so the saver has to
    // write the short form for this to match.
    EXPECT_EQ(saved["objects"][0]["children"][0]["components"][0]["brightness"].dump(), "0.1") << "floats stay readable";
}

TEST_F(SceneSaverTest, SaveFileWritesALoadableSceneOrSaysWhyNot) {
    LoadAndSave(scene, nlohmann::json::parse(AUTHORED));
    TempDirectory dir;
    const std::filesystem::path file = dir.Path() / "street.json";
    std::string error;
    ASSERT_TRUE(SceneSaver::SaveFile(scene, file, error)) << error;
    std::ifstream in(file);
    // The last argument turns parse errors into a discarded value instead of an exception, and the
    // next line checks for it.
    const nlohmann::json written = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(written.is_discarded());
    EXPECT_EQ(written["type"], "Scene");
    // Saving again after the file was written must give the same content, so SaveFile has to leave
    // the scene as it was.
    ExpectSameJson(written, SceneSaver::Save(scene));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "street.json.saving"));

    // The parent directory does not exist, so the file cannot be created. The call has to return
    // false and put the reason into error.
    EXPECT_FALSE(SceneSaver::SaveFile(scene, dir.Path() / "no such dir" / "street.json", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

// A real scene, services and all, as a designer saves it from the overlay.
using ShippedSceneSaverTest = GameFixture;

TEST_F(ShippedSceneSaverTest, TheTemplateSceneSavesAndLoadsBackWithoutAProblem) {
    ASSERT_TRUE(SceneLoader::LoadSceneAsset(scene, "Template"));
    Frames(3);
    const nlohmann::json saved = SceneSaver::Save(scene);
    Scene reloaded;
    LoadContext ctx("saved Template");
    SceneLoader::Load(reloaded, saved, ctx);
    // Adds one failure with its text for each problem, so a single run lists them all.
    for (const LoadProblem& problem : ctx.problems()) ADD_FAILURE() << problem.ToString();
    EXPECT_EQ(reloaded.objectCount(), scene.objectCount());
}

}  // namespace
