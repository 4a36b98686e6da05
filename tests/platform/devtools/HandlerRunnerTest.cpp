/*
 * Runs component handlers by name with their argument given as typed text. The probe registers one
 * handler per argument kind and notes each call it gets. The test looks the handler up in the
 * reflected type, lets the runner convert the text, and then compares either the probe's note or
 * the reason for the refusal.
 */
#include "platform/devtools/HandlerRunner.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

class RunnerProbe : public Component {
public:
    std::vector<std::string> calls;
    void Rebuild() { calls.push_back("Rebuild"); }
    void SetCount(int n) { calls.push_back("SetCount " + std::to_string(n)); }
    void SetSpeed(float s) { calls.push_back("SetSpeed " + std::to_string(s)); }
    void SetOn(bool on) { calls.push_back(on ? "SetOn true" : "SetOn false"); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    // A null target is noted as "none", so a handler called with no object would show up as a
    // wrong call rather than crash.
    void Follow(SceneObject* target) { calls.push_back("Follow " + (target ? target->name : std::string("none"))); }
    static void Reflect(Reflector<RunnerProbe>& r) {
        r.Handler("Rebuild", &RunnerProbe::Rebuild);
        r.Handler("SetCount", &RunnerProbe::SetCount);
        r.Handler("SetSpeed", &RunnerProbe::SetSpeed);
        r.Handler("SetOn", &RunnerProbe::SetOn);
        r.Handler("Say", &RunnerProbe::Say);
        r.Handler("Follow", &RunnerProbe::Follow);
    }
};
REGISTER_COMPONENT(RunnerProbe);

using HandlerRunnerTest = SceneFixture;

TEST_F(HandlerRunnerTest, TypedArgumentsReachTheHandlerOrAreRefusedWithAReason) {
    SceneObject& tools = scene.CreateObject("Tools");
    scene.CreateObject("Camera Rig");
    // A child of an object with a space in its name, so "Camera Rig/Camera" must be split at the
    // slash and not at the space.
    scene.CreateObject("Camera", &scene.Find("Camera Rig")->transform());
    RunnerProbe& probe = tools.Add<RunnerProbe>();
    const TypeInfo* type = TypeRegistry::Of(probe);
    ASSERT_NE(type, nullptr);

    struct Case {
        const char* handler;
        const char* typed;
        const char* call;   // what the probe heard, or nullptr when refused
        const char* error;  // part of the reason when refused
    };
    // Expected calls use the format of std::to_string, which prints a float with six decimals: 0.5
    // becomes "0.500000". A case with a null call is a refusal and needs an error text.
    const Case cases[] = {
        {"Rebuild", "", "Rebuild", nullptr},
        {"SetCount", "3", "SetCount 3", nullptr},
        {"SetCount", "3.5", nullptr, "expects a whole number"},
        {"SetCount", "three", nullptr, "expects a whole number"},
        {"SetSpeed", "0.5", "SetSpeed 0.500000", nullptr},
        {"SetOn", "false", "SetOn false", nullptr},
        {"SetOn", "yes", nullptr, "expects true or false"},
        {"Say", "hello there", "Say hello there", nullptr},
        {"Follow", "Camera Rig/Camera", "Follow Camera", nullptr},
        {"Follow", "Nowhere", nullptr, "no object \"Nowhere\""},
    };
    for (const Case& c : cases) {
        probe.calls.clear();
        std::string error;
        // The found handler is dereferenced unchecked, so every name in the table must be
        // registered in Reflect.
        const bool ran = HandlerRunner::Run(probe, *type->FindHandler(c.handler), c.typed, scene, error);
        EXPECT_EQ(ran, c.call != nullptr) << c.handler << " " << c.typed;
        if (c.call) {
            // The count is asserted first because the next line indexes the list.
            ASSERT_EQ(probe.calls.size(), 1u) << c.handler;
            EXPECT_EQ(probe.calls[0], c.call);
        } else {
            // A refusal must leave the handler uncalled, not call it with a default value.
            EXPECT_TRUE(probe.calls.empty()) << c.handler << " " << c.typed;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

}  // namespace
