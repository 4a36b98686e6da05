#include "platform/reflect/TypeRegistry.h"
#include "support/SceneFixture.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label = "r";
    static void Reflect(Reflector<Recorder>& r) { r.Field("label", &Recorder::label); }

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    void OnApplicationQuit() override { journal.push_back(label + ".OnApplicationQuit"); }
};
REGISTER_COMPONENT(Recorder);

class Special : public Recorder {};

class Quiet : public Component {};

class SceneTest : public SceneFixture {
protected:
    SceneTest() { journal.clear(); }
};

TEST_F(SceneTest, MomentsArriveInFrameOrder) {
    GameObject& object = scene.CreateGameObject("A");
    object.AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    Frames(1, 0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    journal.clear();
    scene.Quit();
    scene.Destroy(object);
    scene.FlushDestroyed();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnApplicationQuit", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneTest, FixedStepsFollowTheAccumulatorAndAreCapped) {
    struct Case {
        float frameDt;
        int frames;
        int expectedSteps;
    };
    for (const Case& c : std::vector<Case>{{0.02f, 10, 10}, {0.01f, 10, 5}, {0.05f, 2, 5}, {1.0f, 1, 8}}) {
        journal.clear();
        Scene local;
        Scene::SetActive(&local);
        local.CreateGameObject("A").AddComponent<Recorder>();
        RunFrames(local, c.frames, c.frameDt);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.FixedUpdate"), c.expectedSteps) << c.frameDt;
        Scene::SetActive(&scene);
    }
}

TEST_F(SceneTest, DestroyIsDeferredButHandlesReadNoneAtOnce) {
    GameObject& object = scene.CreateGameObject("A");
    Recorder& recorder = object.AddComponent<Recorder>();
    Ref<GameObject> objectRef(object);
    Ref<Recorder> recorderRef(recorder);
    scene.Destroy(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnDestroy"), 0);
    EXPECT_EQ(scene.objectCount(), 1u);
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnDestroy"), 1);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(SceneTest, ActivationPropagatesToChildrenAndWakesLateComers) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.transform());
    parent.SetActive(false);
    child.AddComponent<Recorder>().label = "c";
    EXPECT_TRUE(journal.empty()) << "an inactive object's components do not wake";
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(SceneTest, FindByTypeIncludesDerivedTypesAndSkipsInactive) {
    GameObject& a = scene.CreateGameObject("A");
    Special& special = a.AddComponent<Special>();
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &special);
    EXPECT_EQ(a.GetComponent<Recorder>(), &special);
    EXPECT_EQ(scene.FindObjectOfType<Quiet>(), nullptr);
    GameObject& b = scene.CreateGameObject("B", &a.transform());
    Quiet& quiet = b.AddComponent<Quiet>();
    EXPECT_EQ(scene.FindObjectOfType<Quiet>(), &quiet) << "an index built earlier learns of new components";
    EXPECT_EQ(b.GetComponentInParent<Recorder>(), &special);
    EXPECT_EQ(a.GetComponentsInChildren<Component>().size(), 4u);  // two transforms, two behaviours
    a.SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(a.GetComponentsInChildren<Quiet>().size(), 0u);
    EXPECT_EQ(a.GetComponentsInChildren<Quiet>(true).size(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    GameObject& parent = scene.CreateGameObject("P");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& a = scene.CreateGameObject("A");
    a.transform().SetPosition({1, 2, 3});
    a.transform().SetParent(&parent.transform(), true);
    const glm::vec3 p = a.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(a.transform().lossyScale().x, 1, 1e-5);
    GameObject& b = scene.CreateGameObject("B");
    b.transform().SetLocalPosition({1, 0, 0});
    b.transform().SetParent(&parent.transform(), false);
    const glm::vec3 q = b.transform().position();
    // (1,0,0) scaled by 2 and yawed 90 degrees lands on -z, plus the parent's offset.
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.z, -2, 1e-4);
}

TEST_F(SceneTest, LookAtPointsForwardAtTheTargetAndEulerRoundTrips) {
    Transform& t = scene.CreateGameObject("A").transform();
    t.SetPosition({0, 0, 0});
    t.LookAt({5, 0, 5});
    const glm::vec3 f = t.forward();
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(t.eulerAngles().y, 45, 1e-3);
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
    GameObject& original = scene.CreateGameObject("Enemy");
    original.tag = "Enemy";
    original.AddComponent<Recorder>().label = "orig";
    GameObject& child = scene.CreateGameObject("Hips", &original.transform());
    child.transform().SetLocalPosition({0, 1, 0});
    journal.clear();
    GameObject& copy = scene.Instantiate(original);
    EXPECT_EQ(copy.tag, "Enemy");
    ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Recorder>()->label, "orig");
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_NE(copy.transform().GetChild(0), &child.transform());
    EXPECT_EQ(copy.transform().GetChild(0)->localPosition().y, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"orig.Awake", "orig.OnEnable"}));
}

TEST_F(SceneTest, ComponentsWithoutUpdateLeaveTheUpdateList) {
    for (int i = 0; i < 50; ++i) scene.CreateGameObject("Q").AddComponent<Quiet>();
    scene.CreateGameObject("R").AddComponent<Recorder>();
    Frames(2);
    journal.clear();
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 1);
}

}  // namespace

namespace {

class Churner : public Component {
public:
    int updates = 0;

protected:
    void Awake() override { scene().CreateGameObject("MadeInAwake"); }
    void Update() override {
        ++updates;
        GameObject& spawned = scene().CreateGameObject("Spawned");
        spawned.AddComponent<Recorder>().label = "spawned";
        scene().Destroy(gameObject());
    }
    void OnDestroy() override { scene().CreateGameObject("MadeInOnDestroy"); }
};

TEST_F(SceneTest, CreatingAndDestroyingInsideMomentsIsSafe) {
    Churner& churner = scene.CreateGameObject("Churner").AddComponent<Churner>();
    EXPECT_NE(scene.Find("MadeInAwake"), nullptr);
    Ref<Churner> ref(churner);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("Churner"), nullptr);
    EXPECT_NE(scene.Find("Spawned"), nullptr);
    EXPECT_NE(scene.Find("MadeInOnDestroy"), nullptr);
    journal.clear();
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "spawned.Start"), 1) << "a component made in Update starts next frame";
}

}  // namespace
