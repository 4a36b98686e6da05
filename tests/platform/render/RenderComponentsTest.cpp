/*
 * Exercises the render components inside a scene, checking their state instead of pixels. The
 * fixture supplies the scene and steps it with Frames; the tests then look at which material a
 * renderer would draw with, which effects are playing, which camera counts as the main one, and
 * what the render system reports when it cannot draw. The last test builds the same kinds of
 * component from JSON and reads back the fields and the settings derived from them.
 */
#include "platform/assets/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Trail.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

#include <glm/geometric.hpp>

using namespace engine;

class RenderComponentsTest : public SceneFixture {};

// A renderer draws with its shared material until material() is first called; from then on it
// draws with its own instance. The addresses are compared because equal contents would not show
// whether two references are the same object.
TEST_F(RenderComponentsTest, MaterialInstanceIsCopiedOnceAndLeavesTheSharedOneAlone) {
    auto& renderer = scene.CreateObject("Tank").Add<MeshRenderer>();
    renderer.shader = "WaterTank";
    renderer.color = {0.1f, 0.5f, 1.0f, 1.0f};
    renderer.floats = {{"_WaterFill", 2.0}};
    // The shared material is put together from the renderer's shader, color and floats fields, so
    // these are set before the first call.
    Material& shared = renderer.sharedMaterial();
    EXPECT_EQ(shared.shader, "WaterTank");
    EXPECT_FLOAT_EQ(shared.GetFloat("_WaterFill"), 2.0f);
    EXPECT_EQ(&renderer.drawnMaterial(), &shared);

    Material& instance = renderer.material();
    // A second call returns the existing instance. A fresh copy on each call would drop values set
    // through an earlier reference.
    EXPECT_EQ(&renderer.material(), &instance);
    EXPECT_NE(&instance, &shared);
    instance.SetFloat("_WaterFill", -1.5f);
    EXPECT_FLOAT_EQ(shared.GetFloat("_WaterFill"), 2.0f);
    EXPECT_EQ(&renderer.drawnMaterial(), &instance);

    auto grey = std::make_shared<Material>();
    grey->color = {0.5f, 0.5f, 0.5f, 1.0f};
    // Assigning a shared material also discards the instance; otherwise the renderer would go on
    // drawing with the old copy.
    renderer.SetSharedMaterial(grey);
    EXPECT_EQ(&renderer.drawnMaterial(), grey.get());
}

TEST_F(RenderComponentsTest, EffectsPlayWhenActivatedAndStopReachesChildEffects) {
    SceneObject& stream = scene.CreateObject("Stream");
    // Deactivated before the effect is added, so playOnAwake cannot start it until the object is
    // activated below.
    stream.Activate(false);
    auto& parent = stream.Add<ParticleEffect>();
    SceneObject& drops = scene.CreateObject("Drops", &stream.transform());
    auto& child = drops.Add<ParticleEffect>();
    // Set while the parent object is still inactive, so that activation starts the parent effect
    // alone and the later Play call is what starts the child.
    child.playOnAwake = false;
    EXPECT_FALSE(parent.isPlaying());

    stream.Activate(true);   // playOnAwake: activating starts it
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    Frames(30);
    EXPECT_GT(parent.system().particleCount(), 5);

    parent.Play();   // reaches the child
    EXPECT_TRUE(child.isPlaying());
    parent.Stop();
    EXPECT_FALSE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    // Stop ends emission but keeps the live particles, so after one more frame the count may fall
    // but not rise, and is not yet zero.
    const int alive = parent.system().particleCount();
    Frames(1);
    EXPECT_GT(parent.system().particleCount(), 0);
    EXPECT_LE(parent.system().particleCount(), alive);

    // Deactivating the object differs from Stop: the particles are dropped at once instead of
    // living out their time.
    stream.Activate(false);
    EXPECT_EQ(parent.system().particleCount(), 0);
}

TEST_F(RenderComponentsTest, MainCameraPrefersTheTaggedEnabledOne) {
    SceneObject& other = scene.CreateObject("Overview");
    other.Add<Camera>();
    // With no tagged camera in the scene, an enabled untagged one serves as the main camera.
    EXPECT_EQ(Camera::main(), other.FindComponent<Camera>());
    SceneObject& tagged = scene.CreateObject("Main Camera");
    tagged.tag = "MainCamera";
    auto& main = tagged.Add<Camera>();
    tagged.transform().SetPosition({0, 5, -7});
    tagged.transform().SetEulerAngles({0, 90, 0});
    EXPECT_EQ(Camera::main(), &main);
    // A ray through the middle of the screen follows the camera's forward axis. A yaw of 90
    // degrees turns forward from +z to +x, and the dot product of two unit vectors is 1 when they
    // agree.
    const Ray ray = main.ScreenPointToRay(glm::vec3(Camera::screenSize() * 0.5f, 0.0f));
    EXPECT_NEAR(glm::dot(ray.direction, glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
    // Being tagged is not enough: a disabled camera is passed over and the untagged one takes its
    // place again.
    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(), other.FindComponent<Camera>());
}

TEST_F(RenderComponentsTest, WithoutAGlContextTheSceneStillRunsAndDrawsNothing) {
    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.Add<Camera>();
    scene.CreateObject("Box").Add<MeshRenderer>();
    auto& trail = scene.CreateObject("Hand").Add<Trail>();
    Frames(3);
    const RenderSystem& system = scene.render();
    EXPECT_FALSE(system.Draws());
    EXPECT_EQ(system.lastFrameStats().drawCalls, 0);
    EXPECT_EQ(system.renderersDrawn(), 0);
    // The trail still gathers its points, as that belongs to the scene update and not to drawing.
    EXPECT_FALSE(trail.geometry().points().empty());
}

TEST_F(RenderComponentsTest, ComponentsLoadFromSceneJson) {
    const auto doc = nlohmann::json::parse(R"({"type": "Scene", "objects": [
        {"name": "Settings", "components": [{"type": "RenderSettings", "fogColor": [1, 0.4, 0.8, 1], "fogEnd": 60}]},
        {"name": "Glow", "components": [{"type": "Light", "lightType": "Point", "color": [1, 0.5, 0.8], "range": 6}]},
        {"name": "Confetti", "components": [{"type": "ParticleEffect", "shape": "Sphere", "burstCount": 40,
            "palette": [[1, 0, 0, 1], [0, 1, 0, 1]], "lifetime": [1, 2]}]},
        {"name": "Tank", "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "shader": "WaterTank",
            "floats": {"_WaterFill": 0.5}, "textureTiling": [2, 3]}]}
    ]})");
    LoadContext ctx("test.json");
    SceneLoader::Load(scene, doc, ctx);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list of problems.
    ASSERT_TRUE(ctx.ok()) << ctx.problems().front().ToString();
    const RenderEnvironment& env = scene.render().environment;
    EXPECT_EQ(env.fogColor, glm::vec4(1, 0.4f, 0.8f, 1));
    EXPECT_FLOAT_EQ(env.fogEnd, 60.0f);
    auto* light = scene.Find("Glow")->FindComponent<Light>();
    EXPECT_EQ(light->lightType, LightType::Point);
    EXPECT_FLOAT_EQ(light->range, 6.0f);
    auto* confetti = scene.Find("Confetti")->FindComponent<ParticleEffect>();
    EXPECT_EQ(confetti->shape, ParticleSettings::Shape::Sphere);
    EXPECT_EQ(confetti->palette.size(), 2u);
    // The burstCount of 40 becomes a single burst entry in the system's settings, so the size is 1
    // and not 40.
    EXPECT_EQ(confetti->system().settings.bursts.size(), 1u);
    auto* tank = scene.Find("Tank")->FindComponent<MeshRenderer>();
    EXPECT_FLOAT_EQ(tank->sharedMaterial().GetFloat("_WaterFill"), 0.5f);
    EXPECT_EQ(tank->sharedMaterial().mainTextureScale, glm::vec2(2, 3));
}
