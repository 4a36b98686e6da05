/*
 * Checks that engines nest: an inner one starts with fresh time, input, preferences and active
 * scene, and the outer one's state returns when it is destroyed. Inner scopes decide when an
 * engine ends, so what is checked after the closing brace is the restored state. Object handles
 * and run resets are checked across the same boundary.
 */
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/prefs/Preferences.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// A run left in the middle of things: time advanced and slowed, a button held,
// a key stored, a scene active.
void LeaveARunHalfWay(Scene& scene) {
    Time::SetScale(0.5f);
    RunFrames(scene, 10);
    Input::state().Push(InputEvent::Down(0, {10, 10}));
    Input::SetMultiTouchEnabled(false);
    // Takes the queued press into a frame; until then the button would not read as held.
    Input::BeginFrame(Time::RealSecondsExact());
    Preferences::SetInt("EngineTest.key", 3);
}

TEST(EngineTest, ANewEngineStartsEveryPartAfreshAndTheOuterOneGetsItsStateBack) {
    Engine outer;
    Scene outerScene;
    LeaveARunHalfWay(outerScene);
    const double outerTime = Time::SecondsExact();
    ASSERT_TRUE(Input::ButtonHeld(0));
    {
        Engine run;
        EXPECT_EQ(Time::SecondsExact(), 0.0);
        EXPECT_EQ(Time::FrameCount(), 0u);
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_FALSE(Input::ButtonHeld(0));
        EXPECT_TRUE(Input::multiTouchEnabled());
        EXPECT_EQ(Input::source(), nullptr);
        EXPECT_FALSE(Preferences::HasKey("EngineTest.key"));
        EXPECT_EQ(Scene::Active(), nullptr);
        // Declared after the engine, so it is destroyed first, while its engine is still there.
        Scene scene;
        EXPECT_EQ(Scene::Active(), &scene) << "the run's first live scene is its active one";
    }
    EXPECT_EQ(Scene::Active(), &outerScene);
    EXPECT_EQ(Time::SecondsExact(), outerTime);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Input::ButtonHeld(0));
    EXPECT_EQ(Preferences::GetInt("EngineTest.key"), 3);
}

TEST(EngineTest, HandlesStayValidAcrossEngines) {
    Engine outer;
    // Made before the inner engine and kept until the test ends, so its objects outlive the run.
    auto templates = std::make_unique<Scene>(Scene::Kind::Template);
    SceneObject& kept = templates->CreateObject("Kept");
    const Ref<SceneObject> keptRef(kept);
    Ref<SceneObject> innerRef;
    {
        Engine run;
        Scene scene;
        EXPECT_EQ(keptRef.Get(), &kept) << "an object older than the run still resolves";
        SceneObject& inner = scene.CreateObject("Inner");
        innerRef = inner;
        EXPECT_EQ(innerRef.Get(), &inner);
        templates->Destroy(kept);  // an old object going inside the run
        EXPECT_FALSE(keptRef);
    }
    EXPECT_FALSE(innerRef) << "the run's objects went with its scene";
    // An object created after the run has ended must still get a working handle.
    SceneObject& later = templates->CreateObject("Later");
    EXPECT_EQ(Ref<SceneObject>(later).Get(), &later);
}

TEST(EngineTest, RunResetsRunAsEachEngineStartsAndEnds) {
    static int resets = 0;
    // The static initialiser adds the reset once per process, even if the test is repeated; a
    // second one would count each start and end twice.
    static bool registered = [] {
        Engine::AddRunReset([] { ++resets; });
        return true;
    }();
    ASSERT_TRUE(registered);
    // Counted from here because earlier engines may already have raised the number. One run adds
    // two: one at its start and one at its end.
    const int before = resets;
    {
        Engine run;
        EXPECT_EQ(resets, before + 1);
    }
    EXPECT_EQ(resets, before + 2);
}

}  // namespace
