/*
 * Drives a scene through its frames and checks the order of component moments, deferred
 * destruction, activation, lookup by type, transforms and copying. Recorder writes its label and
 * the name of the moment to a shared journal, which the tests compare whole or count entries in.
 * The journal is global, so the fixture empties it for each test, and tests clear it again after
 * their setup to look at one stretch alone. Destroy only marks an object; it leaves the scene when
 * a frame runs or FlushDestroyed is called.
 */
#include "platform/reflect/TypeRegistry.h"
#include "support/SceneFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label = "r";
    static void Reflect(Reflector<Recorder>& r) { r.Field("label", &Recorder::label); }

protected:
    void OnCreate() override { journal.push_back(label + ".OnCreate"); }
    void OnEnabled() override { journal.push_back(label + ".OnEnabled"); }
    // Logged as "Start", not under the method's own name, so expected strings have to use that
    // word.
    void OnFirstFrame() override { journal.push_back(label + ".Start"); }
    void OnPhysicsStep() override { journal.push_back(label + ".OnPhysicsStep"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnAfterUpdate() override { journal.push_back(label + ".OnAfterUpdate"); }
    void OnDisabled() override { journal.push_back(label + ".OnDisabled"); }
    void OnDestroyed() override { journal.push_back(label + ".OnDestroyed"); }
    void OnQuit() override { journal.push_back(label + ".OnQuit"); }
};
REGISTER_COMPONENT(Recorder);

class Special : public Recorder {};

class Quiet : public Component {};

class SceneTest : public SceneFixture {
protected:
    // Runs after the base fixture is built, so anything logged during that setup is dropped too.
    SceneTest() { journal.clear(); }
};

TEST_F(SceneTest, MomentsArriveInFrameOrder) {
    SceneObject& object = scene.CreateObject("A");
    object.Add<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnabled"}));
    journal.clear();
    Frames(1, 0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.OnPhysicsStep", "r.Update", "r.OnAfterUpdate"}));
    journal.clear();
    scene.Quit();
    scene.Destroy(object);
    // Without this call the marked object would wait for another frame, and OnDestroyed would be
    // missing from the journal.
    scene.FlushDestroyed();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnQuit", "r.OnDisabled", "r.OnDestroyed"}));
}

TEST_F(SceneTest, FixedStepsFollowTheAccumulatorAndAreCapped) {
    struct Case {
        float frameDt;
        int frames;
        int expectedSteps;
    };
    // Ten frames of 0.01 s hold 0.1 s, which is five steps of 0.02 s, and two frames of 0.05 s
    // hold the same. A single 1 s frame would owe 50 steps but gets 8, the cap.
    for (const Case& c : std::vector<Case>{{0.02f, 10, 10}, {0.01f, 10, 5}, {0.05f, 2, 5}, {1.0f, 1, 8}}) {
        journal.clear();
        // A fresh Engine and Scene for each case keep time left over from one case from adding
        // steps to the next.
        Engine run;
        Scene local;
        local.CreateObject("A").Add<Recorder>();
        RunFrames(local, c.frames, c.frameDt);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnPhysicsStep"), c.expectedSteps) << c.frameDt;
    }
}

TEST_F(SceneTest, DestroyIsDeferredButHandlesReadNoneAtOnce) {
    SceneObject& object = scene.CreateObject("A");
    Recorder& recorder = object.Add<Recorder>();
    Ref<SceneObject> objectRef(object);
    Ref<Recorder> recorderRef(recorder);
    scene.Destroy(object);
    // Handles and searches already treat the object as gone, yet it still counts in the scene
    // until the next frame removes it.
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(scene.FindFirst<Recorder>(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnDestroyed"), 0);
    EXPECT_EQ(scene.objectCount(), 1u);
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnDestroyed"), 1);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(SceneTest, ActivationPropagatesToChildrenAndWakesLateComers) {
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent.transform());
    parent.Activate(false);
    // The label can be set before the component wakes because the object is inactive through its
    // parent. On an active object OnCreate would already have logged the default label.
    child.Add<Recorder>().label = "c";
    EXPECT_TRUE(journal.empty()) << "an inactive object's components do not wake";
    EXPECT_FALSE(child.IsActiveInTree());
    // Only the parent was switched off. The child's own flag stays on, so reactivating the parent
    // is enough to wake it.
    EXPECT_TRUE(child.IsActiveSelf());
    parent.Activate(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnCreate", "c.OnEnabled"}));
    journal.clear();
    parent.Activate(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisabled"}));
}

TEST_F(SceneTest, FindByTypeIncludesDerivedTypesAndSkipsInactive) {
    SceneObject& a = scene.CreateObject("A");
    Special& special = a.Add<Special>();
    EXPECT_EQ(scene.FindFirst<Recorder>(), &special);
    EXPECT_EQ(a.FindComponent<Recorder>(), &special);
    EXPECT_EQ(scene.FindFirst<Quiet>(), nullptr);
    SceneObject& b = scene.CreateObject("B", &a.transform());
    Quiet& quiet = b.Add<Quiet>();
    EXPECT_EQ(scene.FindFirst<Quiet>(), &quiet) << "an index built earlier learns of new components";
    EXPECT_EQ(b.FindInAncestors<Recorder>(), &special);
    EXPECT_EQ(a.FindAllInDescendants<Component>().size(), 4u);  // two transforms, two behaviours
    // B hangs under A and goes inactive with it, so the searches skip its Quiet unless they are
    // told to include inactive objects.
    a.Activate(false);
    EXPECT_EQ(scene.FindFirst<Recorder>(), nullptr);
    EXPECT_EQ(a.FindAllInDescendants<Quiet>().size(), 0u);
    EXPECT_EQ(a.FindAllInDescendants<Quiet>(true).size(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    SceneObject& parent = scene.CreateObject("P");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    SceneObject& a = scene.CreateObject("A");
    a.transform().SetPosition({1, 2, 3});
    a.transform().SetParent(&parent.transform(), true);
    const glm::vec3 p = a.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    // Keeping the world placement under a parent of scale 2 takes a local scale of 0.5, so that 2
    // * 0.5 is still 1.
    EXPECT_NEAR(a.transform().lossyScale().x, 1, 1e-5);
    SceneObject& b = scene.CreateObject("B");
    b.transform().SetLocalPosition({1, 0, 0});
    // With false the local values stay as they are and the world position changes instead.
    b.transform().SetParent(&parent.transform(), false);
    const glm::vec3 q = b.transform().position();
    // (1,0,0) scaled by 2 and yawed 90 degrees lands on -z, plus the parent's offset.
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.z, -2, 1e-4);
}

TEST_F(SceneTest, LookAtPointsForwardAtTheTargetAndEulerRoundTrips) {
    Transform& t = scene.CreateObject("A").transform();
    t.SetPosition({0, 0, 0});
    t.LookAt({5, 0, 5});
    const glm::vec3 f = t.forward();
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-5);
    // Forward is +z at zero yaw, so a target with equal x and z lies at 45 degrees.
    EXPECT_NEAR(t.eulerAngles().y, 45, 1e-3);
    // Pitch stays below 90 degrees, where yaw and roll could no longer be told apart. Angles come
    // back in the 0 to 360 range: 200 and 270 must not return as -160 and -90.
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(80, 200, 5), glm::vec3(0, 270, 0)}) {
        t.SetEulerAngles(e);
        const glm::vec3 back = t.eulerAngles();
        EXPECT_NEAR(back.x, e.x, 1e-3);
        EXPECT_NEAR(back.y, e.y, 1e-3);
        EXPECT_NEAR(back.z, e.z, 1e-3);
    }
}

TEST_F(SceneTest, InstantiateCopiesFieldsAndRemapsInternalReferences) {
    struct Pointer : Component {};
    SceneObject& original = scene.CreateObject("Enemy");
    original.tag = "Enemy";
    original.Add<Recorder>().label = "orig";
    SceneObject& child = scene.CreateObject("Hips", &original.transform());
    child.transform().SetLocalPosition({0, 1, 0});
    // Drops what the original logged, so the journal compared below holds the copy's moments
    // alone. They carry the label "orig", which means the fields have to be copied before OnCreate
    // runs.
    journal.clear();
    SceneObject& copy = scene.Spawn(original);
    EXPECT_EQ(copy.tag, "Enemy");
    ASSERT_NE(copy.FindComponent<Recorder>(), nullptr);
    EXPECT_EQ(copy.FindComponent<Recorder>()->label, "orig");
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_NE(copy.transform().GetChild(0), &child.transform());
    EXPECT_EQ(copy.transform().GetChild(0)->localPosition().y, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"orig.OnCreate", "orig.OnEnabled"}));
}

TEST_F(SceneTest, ComponentsWithoutUpdateLeaveTheUpdateList) {
    for (int i = 0; i < 50; ++i) scene.CreateObject("Q").Add<Quiet>();
    scene.CreateObject("R").Add<Recorder>();
    Frames(2);
    // Clearing after two frames leaves exactly one frame to count, with the first-frame moments
    // already over.
    journal.clear();
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 1);
}

}  // namespace

namespace {

// Creates and destroys objects from inside its own callbacks, so the scene's contents change while
// the scene is still working through them.
class Churner : public Component {
public:
    int updates = 0;

protected:
    void OnCreate() override { scene().CreateObject("MadeInAwake"); }
    void Update() override {
        ++updates;
        SceneObject& spawned = scene().CreateObject("Spawned");
        spawned.Add<Recorder>().label = "spawned";
        // The destroy is deferred, so this component remains valid until Update has returned.
        scene().Destroy(sceneObject());
    }
    void OnDestroyed() override { scene().CreateObject("MadeInOnDestroy"); }
};

TEST_F(SceneTest, CreatingAndDestroyingInsideMomentsIsSafe) {
    Churner& churner = scene.CreateObject("Churner").Add<Churner>();
    EXPECT_NE(scene.Find("MadeInAwake"), nullptr);
    // The component is gone after the frame and the plain reference then dangles, so only the Ref
    // may be asked from there on.
    Ref<Churner> ref(churner);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("Churner"), nullptr);
    EXPECT_NE(scene.Find("Spawned"), nullptr);
    EXPECT_NE(scene.Find("MadeInOnDestroy"), nullptr);
    // The journal is cleared between the two frames, so a Start that came too early, in the frame
    // that made the component, would be lost and the count would be 0.
    journal.clear();
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "spawned.Start"), 1) << "a component made in Update starts next frame";
}

}  // namespace
