/*
 * Draws the overlay on a white picture in an offscreen GL window and counts dark pixels before and
 * after an F1 key event. The event is handed straight to the overlay, without going through SDL's
 * queue.
 */
#include "platform/devtools/DevOverlay.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "support/OffscreenGl.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

using namespace engine;

TEST(DevOverlayGLTest, F1ShowsTheFrameGraphAndInspectorOverThePicture) {
    OffscreenGl& gl = OffscreenGl::Get();
    // Stops here with the GL setup's own message, since everything below needs its window.
    ASSERT_TRUE(gl.error.empty()) << gl.error;
    std::string error;
    auto renderer = Renderer::Create(gl.window(), error);
    ASSERT_TRUE(renderer) << error;
    Scene scene;
    scene.CreateObject("Player");
    DevOverlay overlay(gl.window());

    auto drawnPicture = [&] {
        renderer->BeginPicture();
        // A white background means that a dark pixel can only come from the overlay.
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        overlay.Draw(scene, 0.016f);
        return renderer->ReadPixels();
    };
    auto darkPixels = [](const TextureData& picture) {
        int dark = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.GetPixel(x, y).r < 0.3f) ++dark;
        return dark;
    };
    EXPECT_EQ(darkPixels(drawnPicture()), 0) << "hidden until F1";
    SDL_Event f1{};
    f1.type = SDL_KEYDOWN;
    f1.key.keysym.sym = SDLK_F1;
    EXPECT_TRUE(overlay.HandleEvent(f1));
    EXPECT_TRUE(overlay.visible());
    drawnPicture();  // the first frame lays the windows out
    const TextureData shown = drawnPicture();
    OffscreenGl::Keep(shown, "dev_overlay");
    // A tenth of the area is asked for, so a few dark letters or lines would not be enough.
    EXPECT_GT(darkPixels(shown), shown.width * shown.height / 10) << "the overlay's dark windows cover the picture";
}
