/*
 * Runs a small scene through a headless ScreenOutput and checks that a timed screenshot reaches
 * the disk at the right moment and with the right content. The main loop advances the scene by
 * fixed steps, and EndFrame is given the resulting time after each one, which is how the output
 * knows when a screenshot is due. The saved PNG is then loaded again to check its size and its
 * middle pixel.
 */
#include "platform/engine/Engine.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenOutput.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "support/OffscreenGl.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(ScreenOutputGLTest, HeadlessRunSavesTheScreenshotOnceItsTimeComes) {
    const std::string path = (std::filesystem::temp_directory_path() / "splashrun_screen_output.png").string();
    // A file left by an earlier run would break the check that nothing has been saved yet.
    std::filesystem::remove(path);
    {
        ScreenOutputOptions options;
        options.headless = true;
        options.windowSize = {120, 200};
        options.screenshots = {{path, 0.1}};
        std::string error;
        auto output = ScreenOutput::Open(options, error);
        ASSERT_NE(output, nullptr) << error;
        ASSERT_TRUE(output->rendering());
        Engine engine;
        Scene scene;
        SceneObject& camera = scene.CreateObject("Main Camera");
        camera.Add<Camera>();
        camera.transform().SetPosition({0, 0, -5});
        auto& box = scene.CreateObject("Box").Add<MeshRenderer>();
        box.shader = "Unlit";
        box.color = {1, 0, 0, 1};
        MainLoop loop(scene);
        for (int frame = 0; frame < 3; ++frame) {
            loop.RunFrame(1.0f / 60.0f);
            output->EndFrame(Time::SecondsExact());
        }
        EXPECT_FALSE(std::filesystem::exists(path));   // 0.05 s: not yet
        // Six more frames bring the time to 9/60 = 0.15 s, past the 0.1 s at which the screenshot
        // is due.
        for (int frame = 0; frame < 6; ++frame) {
            loop.RunFrame(1.0f / 60.0f);
            output->EndFrame(Time::SecondsExact());
        }
        EXPECT_FALSE(output->screenshotPending());
        EXPECT_FALSE(output->screenshotFailed());
        scene.Quit();
    }
    std::string error;
    auto picture = TextureData::LoadPng(path, error);
    std::filesystem::remove(path);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 120);
    EXPECT_EQ(picture->height, 200);
    // The camera at z = -5 looks along +z straight at the box at the origin, so the middle of the
    // picture must be its unlit red.
    const glm::vec4 centre = picture->GetPixel(60, 100);
    EXPECT_GT(centre.r, 0.95f);
    EXPECT_LT(centre.g, 0.05f);
    // Give the shared test context back to the tests that follow.
    OffscreenGl::Get().window().MakeCurrent();
}
