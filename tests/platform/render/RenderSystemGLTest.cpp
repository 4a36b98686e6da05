/*
 * Renders whole scenes through a real GL context and judges them by the pixels read back and by
 * the draw statistics. The fixture creates a Renderer on the shared offscreen window and points
 * Assets at the source tree; a test then fills a Scene, runs frames, calls ReadPixels and looks up
 * the pixel where a world point should appear. That lookup goes through the current main camera,
 * so the scene must still be alive when it is made.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenLayer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/OffscreenGl.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Distance between the red, green and blue parts only; alpha is ignored. It runs from 0 for the
// same colour to about 1.73 between black and white.
float Difference(glm::vec4 a, glm::vec4 b) { return glm::length(glm::vec3(a) - glm::vec3(b)); }

class RenderSystemGLTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes the test framework skip the test body, so the tests can use
    // renderer without checking it for null.
    void SetUp() override {
        OffscreenGl& gl = OffscreenGl::Get();
        ASSERT_TRUE(gl.error.empty()) << gl.error;
        std::string error;
        renderer = Renderer::Create(gl.window(), error);
        ASSERT_TRUE(renderer) << error;
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
    }
    // The library is static and outlives a test, so a material registered by one test, such as
    // "Red", would otherwise be found by the next.
    void TearDown() override { MaterialLibrary::Clear(); }

    // A camera at (0, 1.5, -6) looking along +z, and a sun.
    void AddCameraAndSun(Scene& scene) {
        SceneObject& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0.0f, 1.5f, -6.0f});
        camera.Add<Camera>();
        SceneObject& sun = scene.CreateObject("Sun");
        sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun.Add<Light>();
    }

    MeshRenderer& AddCube(Scene& scene, glm::vec3 position, Color color) {
        SceneObject& cube = scene.CreateObject("Cube");
        cube.transform().SetPosition(position);
        auto& renderer = cube.Add<MeshRenderer>();
        // Unlit shows the given colour without shading, so a pixel can be compared with it
        // directly whatever the sun does.
        renderer.shader = "Unlit";
        renderer.color = color;
        return renderer;
    }

    glm::vec4 PixelAt(const TextureData& picture, glm::vec3 world) {
        const glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
        // Screen y counts up from the bottom while picture rows count down from the top. In a
        // picture 100 high, screen y 0 is row 99.
        return picture.GetPixel(static_cast<int>(s.x), picture.height - 1 - static_cast<int>(s.y));
    }

    Engine engine;
    std::unique_ptr<Renderer> renderer;
    int drawCalls = 0;
};

class Badge final : public ScreenLayer {
public:
    // Covers the 20 by 20 pixels at the screen's origin, the bottom left, which is why the test
    // samples five pixels in from the left and five up.
    void DrawScreen(Renderer2D& ui, glm::vec2) override { ui.DrawQuad2D({0, 0}, {20, 20}, {1, 0, 1, 1}); }
};
}  // namespace

TEST_F(RenderSystemGLTest, DrawsEnabledRenderersOfActiveObjectsOnly) {
    Scene scene;
    AddCameraAndSun(scene);
    MeshRenderer& cube = AddCube(scene, {0.0f, 1.5f, 0.0f}, {1, 0, 0, 1});
    RenderSystem& system = scene.render();
    Badge badge;
    system.AddScreenLayer(&badge);
    RunFrames(scene, 1);
    TextureData picture = renderer->ReadPixels();
    // The camera looks from z = -6 towards +z, so it sees the cube's near face, half a unit in
    // front of its centre.
    EXPECT_LT(Difference(PixelAt(picture, {0, 1.5f, -0.5f}), {1, 0, 0, 1}), 0.02f);
    EXPECT_LT(Difference(picture.GetPixel(5, picture.height - 5), {1, 0, 1, 1}), 0.02f);
    EXPECT_EQ(system.lastFrameStats().drawCalls, 3);   // sky, cube, badge
    // The layer is registered by address, and badge is destroyed before the scene because it was
    // declared later. Its draw call goes too, so with the cube disabled the next count is 1, the
    // sky alone.
    system.RemoveScreenLayer(&badge);

    cube.SetEnabled(false);
    RunFrames(scene, 1);
    picture = renderer->ReadPixels();
    EXPECT_GT(Difference(PixelAt(picture, {0, 1.5f, -0.5f}), {1, 0, 0, 1}), 0.3f);
    EXPECT_EQ(system.lastFrameStats().drawCalls, 1);
    // Enabled again so that the inactive object is the only thing left that can hide the cube.
    cube.SetEnabled(true);
    cube.sceneObject().Activate(false);
    RunFrames(scene, 1);
    EXPECT_EQ(system.renderersDrawn(), 0);
}

TEST_F(RenderSystemGLTest, MaterialInstancesChangeOneRendererAndSharedMaterialsChangeAll) {
    auto shared = std::make_shared<Material>();
    shared->shader = "Unlit";
    shared->color = {1, 0, 0, 1};
    MaterialLibrary::Register("Red", shared);
    Scene scene;
    AddCameraAndSun(scene);
    MeshRenderer& left = AddCube(scene, {-1.0f, 1.5f, 0.0f}, Color::White());
    MeshRenderer& right = AddCube(scene, {1.0f, 1.5f, 0.0f}, Color::White());
    left.materialName = right.materialName = "Red";
    // The material name is assigned first, so the instance is a copy of "Red". Turning it green
    // affects this renderer and leaves the registered material red.
    right.material().color = {0, 1, 0, 1};
    RunFrames(scene, 1);
    TextureData picture = renderer->ReadPixels();
    EXPECT_LT(Difference(PixelAt(picture, {-1.0f, 1.5f, -0.5f}), {1, 0, 0, 1}), 0.02f);
    EXPECT_LT(Difference(PixelAt(picture, {1.0f, 1.5f, -0.5f}), {0, 1, 0, 1}), 0.02f);
    EXPECT_EQ(shared->color, glm::vec4(1, 0, 0, 1));

    // Changing the shared material at run time reaches the left cube on the next frame, while the
    // right one keeps drawing with its own green copy.
    left.sharedMaterial().color = {0, 0, 1, 1};
    RunFrames(scene, 1);
    picture = renderer->ReadPixels();
    EXPECT_LT(Difference(PixelAt(picture, {-1.0f, 1.5f, -0.5f}), {0, 0, 1, 1}), 0.02f);
    EXPECT_LT(Difference(PixelAt(picture, {1.0f, 1.5f, -0.5f}), {0, 1, 0, 1}), 0.02f);
}

TEST_F(RenderSystemGLTest, ShowcaseSceneLoadsAndRendersTheSameBytesEachRun) {
    // Each run has its own Engine and Scene and takes 30 fixed steps of 1/30 s, so both pictures
    // show the same moment, one second in.
    auto renderShowcase = [&] {
        Engine run;
        Scene scene;
        EXPECT_TRUE(SceneLoader::LoadSceneAsset(scene, "Showcase"));
        RunFrames(scene, 30, 1.0f / 30.0f);
        TextureData picture = renderer->ReadPixels();
        // Kept in the fixture because the scene and its statistics are gone once the lambda
        // returns.
        drawCalls = scene.render().lastFrameStats().drawCalls;
        scene.Quit();
        return picture;
    };
    const TextureData first = renderShowcase();
    const TextureData second = renderShowcase();
    OffscreenGl::Keep(first, "showcase");
    // Byte for byte, with no tolerance, so a value that varies between runs, such as real time or
    // an unseeded random number, fails here if it reaches the picture.
    EXPECT_TRUE(first.pixels == second.pixels);
    EXPECT_GT(drawCalls, 40);
    // Sky at the top, the green ground and the light road lower down.
    const glm::vec4 top = first.GetPixel(first.width / 2, 2);
    EXPECT_GT(top.b, top.r + 0.2f);
}
