// The showcase's canvas drawn over its 3D picture, read back as pixels.
#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreenLayer.h"
#include "platform/ui/UiSystem.h"
#include "support/OffscreenGl.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Alpha is left out, so two colours that differ only in opacity are 0 apart. The 0.05 allowed
// below is about 13 steps out of 255 in a single channel.
float Distance(glm::vec4 a, glm::vec4 b) { return glm::length(glm::vec3(a) - glm::vec3(b)); }

TEST(UiScreenLayerGLTest, ShowcaseButtonAndTitleAreDrawnAndATapCountsOnTheButton) {
    OffscreenGl& gl = OffscreenGl::Get();
    ASSERT_TRUE(gl.error.empty()) << gl.error;
    std::string error;
    auto renderer = Renderer::Create(gl.window(), error);
    ASSERT_TRUE(renderer) << error;
    Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
    // This one size feeds the input system, the tap script and the pixel lookup, so a point from
    // the layout means the same place in all three.
    const glm::ivec2 size = renderer->BeginPicture();
    {
        Engine engine;
        Input::SetScreenSize(size.x, size.y);
        Scene scene;
        UiSystem& ui = scene.ui();
        ASSERT_TRUE(SceneLoader::LoadSceneAsset(scene, "Showcase"));
        UiScreenLayer layer(ui, renderer->defaultFont(), renderer->resources());
        scene.render().AddScreenLayer(&layer);
        RunFrames(scene, 2);
        // Corners 0 and 2 are taken as opposite ones: the first is the minimum, their difference
        // the size. That holds only for an element that isn't rotated.
        auto screenRect = [&](const char* path) {
            const auto corners = scene.Find(path)->FindComponent<LayoutRect>()->GetWorldCorners();
            return UiRect{glm::vec2(corners[0]), glm::vec2(corners[2] - corners[0])};
        };
        const UiRect button = screenRect("Canvas/Play");
        const UiRect title = screenRect("Canvas/Title");

        // The tap aims at the centre the layout gave, so moving the button in the scene doesn't
        // break the test. The "up" event carries no position and so releases where the press was.
        const std::string tap = "{\"events\": [{\"t\": 0.1, \"type\": \"down\", \"x\": " +
                                std::to_string(button.center().x) + ", \"y\": " + std::to_string(button.center().y) +
                                "}, {\"t\": 0.2, \"type\": \"up\"}]}";
        LoadContext ctx("tap.json");
        auto script = ScriptedInput::Parse(nlohmann::json::parse(tap), size.x, size.y, ctx);
        ASSERT_TRUE(script) << (ctx.ok() ? "" : ctx.problems()[0].ToString());
        Input::SetSource(std::move(script));
        RunFrames(scene, 20);
        const TextureData picture = renderer->ReadPixels();
        OffscreenGl::Keep(picture, "showcase_ui");
        // Layout y grows upwards while picture rows count from the top, hence the flip: y 0 reads
        // row height - 1. Fractions are cut to whole pixels.
        auto pixel = [&](glm::vec2 p) { return picture.GetPixel(static_cast<int>(p.x), picture.height - 1 - static_cast<int>(p.y)); };

        // The button's green, away from its label.
        const glm::vec2 buttonEdge = button.min + glm::vec2(button.size.x * 0.08f, button.size.y * 0.5f);
        // The sample point is 8% of the width in from the left edge, at half height.
        EXPECT_LT(Distance(pixel(buttonEdge), {46 / 255.0f, 204 / 255.0f, 113 / 255.0f, 1}), 0.05f);
        // The title's white letters and their blue outline sit in its rectangle.
        int white = 0, outline = 0;
        // No pixel can raise both counts, since white needs red above 0.95 and the outline needs
        // it below 0.3.
        for (int y = static_cast<int>(title.min.y); y < static_cast<int>(title.max().y); ++y) {
            for (int x = static_cast<int>(title.min.x); x < static_cast<int>(title.max().x); ++x) {
                const glm::vec4 c = pixel({x, y});
                if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
                // Thin at this size: any dark blue pixel counts (the sky is far lighter).
                if (c.r < 0.3f && c.g < 0.45f && c.b > 0.5f) ++outline;
            }
        }
        EXPECT_GT(white, 50);
        EXPECT_GT(outline, 50);
        // The text gives the number of taps, so a missed click and a doubled one both fail here.
        EXPECT_EQ(scene.Find("Canvas/Play/Label")->FindComponent<Text>()->text, "TAPS: 1");
        // The render system was given the address of a local, so it has to let go of it before the
        // layer is destroyed at the end of this block.
        scene.render().RemoveScreenLayer(&layer);
        scene.Quit();
    }
    // The library is static and outlives the scene. It is emptied once the scene is gone but while
    // the renderer still exists.
    MaterialLibrary::Clear();
}

}  // namespace
