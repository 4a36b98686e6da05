/*
 * Loads scenes from inline JSON through SceneLoader and checks the objects, component fields,
 * references and handler bindings that result. Three small components declare their fields and
 * handlers in Reflect and are registered, which lets the JSON name them by type. Valid documents
 * are checked by following references and invoking bindings; broken ones by searching the problems
 * collected in the LoadContext. One test also calls LoadFields directly, to change a component
 * that is already loaded.
 */
#include "platform/assets/SceneLoader.h"
#include "platform/reflect/HandlerBinding.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// The target of references and bindings in these tests. Its handlers leave a count or a text
// behind, so a test can tell which one ran and with what argument.
class Door : public Component {
public:
    int openings = 0;
    int knocks = 0;
    std::string lastWho;
    void Open() { ++openings; }
    bool Knock() { return ++knocks == 1; }  // what it returns is no business of a binding's
    void OpenFor(std::string who) { lastWho = std::move(who); }
    static void Reflect(Reflector<Door>& r) {
        r.Field("openings", &Door::openings);
        r.Handler("Open", &Door::Open);
        r.Handler("OpenFor", &Door::OpenFor);
        r.Handler("Knock", &Door::Knock);
    }
};
REGISTER_COMPONENT(Door);

// Holds one field of each kind the loader is tested on: a reference to a component, one to an
// object, a list of bindings, a vector and a colour.
class Switch : public Component {
public:
    // The JSON names an object, and the reference resolves to the Door on it. An object without a
    // Door is therefore an error, as the "A" case below shows.
    Ref<Door> door;
    Ref<SceneObject> lamp;
    std::vector<HandlerBinding> onPress;
    glm::vec3 offset{0.0f};
    Color tint;
    static void Reflect(Reflector<Switch>& r) {
        r.Field("door", &Switch::door);
        r.Field("lamp", &Switch::lamp);
        r.Field("onPress", &Switch::onPress);
        r.Field("offset", &Switch::offset);
        r.Field("tint", &Switch::tint);
    }
};
REGISTER_COMPONENT(Switch);

// A door it cannot work without, and a width with its unit.
class Gate : public Component {
public:
    Ref<Door> door;
    float width = 2.0f;
    static void Reflect(Reflector<Gate>& r) {
        // A missing field and an explicit null both count as not given when a whole Gate is
        // loaded.
        r.Field("door", &Gate::door, {.required = true});
        r.Field("width", &Gate::width, {.unit = "m"});
    }
};
REGISTER_COMPONENT(Gate);

using SceneLoaderTest = SceneFixture;

TEST_F(SceneLoaderTest, RequiredFieldsAreNeededByCompleteDefinitionsOnly) {
    const TypeInfo* gate = TypeRegistry::Find("Gate");
    ASSERT_NE(gate, nullptr);
    // Traits given in Reflect can be read back through the type's field info, without an instance.
    EXPECT_STREQ(gate->FindField("width")->traits.unit, "m");
    const auto document = nlohmann::json::parse(R"({"objects": [{"name": "D", "components": [{"type": "Door"}]},
        {"name": "G", "components": [{"type": "Gate", "door": "D"}]}]})");
    LoadContext ctx("inline");
    const auto roots = SceneLoader::Load(scene, document, ctx);
    // Stops here on a problem, since the lines below index the roots and use the loaded Gate.
    ASSERT_TRUE(ctx.ok()) << ctx.problems()[0].ToString();
    Gate* loaded = roots[1]->FindComponent<Gate>();
    EXPECT_EQ(loaded->door.Get(), roots[0]->FindComponent<Door>());
    // A prefab override changes some fields of a complete definition.
    LoadContext override("inline");
    // The JSON leaves out the required "door". Loaded as a complete definition that would be a
    // problem; as an override it only means the field keeps its value.
    gate->LoadFields(loaded, nlohmann::json::parse(R"({"width": 3})"), override, "$", {}, TypeInfo::Definition::Override);
    EXPECT_TRUE(override.ok());
    EXPECT_EQ(loaded->width, 3.0f);
}

// Covers the ways to point at an object: "#7" by id, "Lamp" by the name of a root, and
// "House/Door" by the path from a root to its child.
TEST_F(SceneLoaderTest, ReferencesByPathAndIdAndBindingsByHandlerName) {
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "House", "children": [{"name": "Door", "id": 7, "components": [{"type": "Door"}]}]},
        {"name": "Lamp", "tag": "Light", "layer": 3, "active": false, "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]}},
        {"name": "Switch", "components": [{"type": "Switch", "door": "#7", "lamp": "Lamp", "offset": [0, 1, 0], "tint": "#FF8000",
          "onPress": [{"target": "House/Door", "component": "Door", "handler": "Open"},
                      {"target": "House/Door", "component": "Door", "handler": "OpenFor", "argument": "cat"},
                      {"target": "House/Door", "component": "Door", "handler": "Knock"}]}]}
    ]})");
    LoadContext ctx("inline");
    const auto roots = SceneLoader::Load(scene, document, ctx);
    ASSERT_TRUE(ctx.ok()) << ctx.problems()[0].ToString();
    ASSERT_EQ(roots.size(), 3u);
    Switch* sw = roots[2]->FindComponent<Switch>();
    ASSERT_NE(sw, nullptr);
    // Looks the door up by path in the scene, independently of the Switch, so the check of the
    // "#7" reference has something to compare with.
    Door* door = scene.Find("House/Door")->FindComponent<Door>();
    EXPECT_EQ(sw->door.Get(), door);
    EXPECT_EQ(sw->lamp.Get(), roots[1]);
    EXPECT_EQ(roots[1]->tag, "Light");
    EXPECT_EQ(roots[1]->layer, 3);
    EXPECT_FALSE(roots[1]->IsActiveSelf());
    EXPECT_NEAR(roots[1]->transform().eulerAngles().y, 90.0f, 1e-3);
    // The green part of "#FF8000" is hexadecimal 80, which is 128 of 255, or about 0.502.
    EXPECT_NEAR(sw->tint.g, 128.0f / 255.0f, 1e-6);
    // Each binding runs once, so both counters end at 1 and "cat" arrives as the argument of
    // OpenFor. Invoke has to report success for handlers with and without a return value.
    for (const HandlerBinding& binding : sw->onPress) EXPECT_TRUE(binding.Invoke());
    EXPECT_EQ(door->openings, 1);
    EXPECT_EQ(door->lastWho, "cat");
    EXPECT_EQ(door->knocks, 1);
}

TEST_F(SceneLoaderTest, EachDataErrorNamesItsPathAndWhatWasExpected) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Most rows give the full JSON path and the start of the message, so a right message at the
    // wrong place fails too. The row with the number 3 as argument checks the message alone.
    const Case cases[] = {
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})", "$.objects[0].components[0].type: unknown component type \"Nope\""},
        {R"({"objects": [{"components": [{"type": "Door", "openings": "two"}]}]})", "$.objects[0].components[0].openings: expected a whole number"},
        {R"({"objects": [{"components": [{"type": "Door", "colour": 1}]}]})", "$.objects[0].components[0].colour: unknown field of Door"},
        {R"({"objects": [{"components": [{"type": "Switch", "door": "Missing"}]}]})", "$.objects[0].components[0].door: no object \"Missing\""},
        {R"({"objects": [{"name": "A"}, {"components": [{"type": "Switch", "door": "A"}]}]})", "$.objects[1].components[0].door: object \"A\" has no"},
        {R"({"objects": [{"components": [{"type": "Switch", "offset": [1, 2]}]}]})", "$.objects[0].components[0].offset: expected an array of 3 numbers"},
        {R"({"objects": [{"name": "D", "components": [{"type": "Door"}]}, {"components": [{"type": "Switch",
            "onPress": [{"target": "D", "component": "Door", "handler": "Slam"}]}]}]})", "$.objects[1].components[0].onPress[0].handler: Door has no handler \"Slam\""},
        {R"({"objects": [{"name": "D", "components": [{"type": "Door"}]}, {"components": [{"type": "Switch",
            "onPress": [{"target": "D", "component": "Door", "handler": "OpenFor", "argument": 3}]}]}]})", "Door.OpenFor expects a text"},
        {R"({"objects": [{"layer": 40}]})", "$.objects[0].layer: a layer is 0 to 31"},
        {R"({"objects": [{"prefab": "NoSuchPrefab"}]})", "$.objects[0].prefab: no prefab named \"NoSuchPrefab\""},
        {R"({"objects": 3})", "$.objects: expected an array of objects"},
        {R"({"objects": [{"components": [{"type": "Gate"}]}]})", "$.objects[0].components[0].door: Gate needs this field"},
        {R"({"objects": [{"components": [{"type": "Gate", "door": null}]}]})", "$.objects[0].components[0].door: Gate needs this field"},
    };
    for (const Case& c : cases) {
        LogCapture quiet;
        // A new scene for each case keeps objects such as "D" or "A" from an earlier case from
        // satisfying a reference that must fail.
        Scene local(Scene::Kind::Template);
        LoadContext ctx("case.json");
        SceneLoader::Load(local, nlohmann::json::parse(c.json), ctx);
        std::string all;
        for (const LoadProblem& p : ctx.problems()) all += p.ToString() + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << "expected \"" << c.expected << "\" in:\n" << all;
        // Problems must also carry the name given to the LoadContext, which is how a reader finds
        // the file.
        EXPECT_NE(all.find("case.json: "), std::string::npos);
    }
}

}  // namespace
