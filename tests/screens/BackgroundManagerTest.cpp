/*
 * Checks that a background component hands its sky material and fog colour to the render system as
 * it is created, and that its fog wins over the RenderSettings on the same object.
 */
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "screens/BackgroundManager.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using BackgroundManagerTest = SceneFixture;

TEST_F(BackgroundManagerTest, SetsTheSkyAndTheFogOverTheScenesSettingsWhenCreated) {
    auto dusk = std::make_shared<Material>();
    dusk->shader = "Sky";
    MaterialLibrary::Register("Test Dusk Sky", dusk);

    // Holds back creation until the fields are filled in; otherwise the manager would start with
    // its defaults.
    scene.SuspendLifecycle();
    SceneObject& backdrop = scene.CreateObject("Backdrop");
    backdrop.Add<RenderSettings>().fogColor = Color{0, 0, 1, 1};
    BackgroundManager& manager = backdrop.Add<BackgroundManager>();
    manager.SkyBoxMaterial = "Test Dusk Sky";
    manager.BackgroundGradientColor = Color{1, 0.5f, 0.25f, 1};
    scene.ResumeLifecycle();

    const RenderSystem& render = scene.render();
    EXPECT_EQ(render.environment.fogColor, glm::vec4(1, 0.5f, 0.25f, 1)) << "its colour, over RenderSettings'";
    EXPECT_EQ(render.skyMaterial, dusk);
    // The library is static, so the entry is overwritten to keep the material from reaching later
    // tests.
    MaterialLibrary::Register("Test Dusk Sky", nullptr);
}

}  // namespace
