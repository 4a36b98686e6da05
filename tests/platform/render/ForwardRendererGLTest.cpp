/*
 * Draws small scenes into an offscreen GL target and judges the pictures by the pixels read back.
 * Most tests describe a RenderEnvironment and some materials, pass a callback to the fixture's
 * Render, then use At to find the pixel where a known world point landed. Brightness and colour
 * distance are compared with margins rather than exact values, and draw calls are counted from the
 * last picture. The label test drives Renderer2D on the same target without Render.
 */
#include "platform/render/Font.h"
#include "platform/render/ForwardRenderer.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextureFactory.h"
#include "platform/render/TrailGeometry.h"
#include "platform/render/WetMarks.h"
#include "support/OffscreenGl.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>
#include <functional>

using namespace engine;

namespace {
// The target, the camera's viewport and the row flip in At all use this size; they must agree or
// At samples the wrong pixel.
constexpr int W = 180;
constexpr int H = 320;

// The weights add up to 1, so white gives 1 and black 0. Alpha plays no part, here or in
// Difference.
float Luma(glm::vec4 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
float Difference(glm::vec4 a, glm::vec4 b) { return glm::length(glm::vec3(a) - glm::vec3(b)); }

// Stands 6 units behind the origin, 1.5 up, and looks 8 degrees down. Its line of sight passes z =
// 0 at a height of about 0.66, so objects placed at y = 1.5 appear above the middle of the
// picture.
CameraView TestCamera() {
    CameraView camera;
    camera.position = {0.0f, 1.5f, -6.0f};
    camera.rotation = glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0));
    camera.viewportSize = {W, H};
    return camera;
}

// Scale acts first, then rotation, then translation, so the scale follows the object's own axes
// and the position is not scaled.
glm::mat4 Place(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f), glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

class ForwardRendererGLTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = &OffscreenGl::Get();
        // A fatal failure in SetUp keeps the test body from running, so no test draws without a
        // working context.
        ASSERT_TRUE(gl->error.empty()) << gl->error;
    }

    // Draws sky + whatever `draw` submits, then reads the picture back.
    TextureData Render(const std::function<void(ForwardRenderer&)>& draw,
                       const RenderEnvironment& environment = RenderEnvironment{},
                       const CameraView& camera = TestCamera()) {
        // The target is bound before the renderer draws, and Flush comes before the stats and the
        // pixels are read, so that everything submitted is in both. Each call makes its own
        // renderer, which is why the stats are copied out before it goes away.
        gl->Target(W, H);
        ForwardRenderer renderer(gl->shaders());
        renderer.Begin(camera, environment, 0.0f);
        renderer.Clear(glm::vec4(0, 0, 0, 1));
        renderer.DrawSky();
        draw(renderer);
        renderer.Flush();
        lastStats = renderer.stats();
        return gl->Read();
    }

    glm::vec4 At(const TextureData& picture, glm::vec3 world, const CameraView& camera = TestCamera()) {
        // Screen y runs up; picture rows run down.
        const glm::vec3 s = camera.WorldToScreenPoint(world);
        // With H = 320, screen y 0 is row 319 and y 319 is row 0. The casts cut off fractions, and
        // nothing here checks the range, so the world point must project inside the picture.
        return picture.GetPixel(static_cast<int>(s.x), H - 1 - static_cast<int>(s.y));
    }

    OffscreenGl* gl = nullptr;
    // Holds the counts of the latest Render only. A test that draws a bare sky first and its scene
    // second sees the scene's counts.
    DrawStats lastStats;
};
}  // namespace

TEST_F(ForwardRendererGLTest, SkyFadesFromItsTopColourToTheHorizon) {
    RenderEnvironment env;
    const TextureData sky = Render([](ForwardRenderer&) {}, env);
    OffscreenGl::Keep(sky, "sky");
    const glm::vec4 top = sky.GetPixel(W / 2, 0);
    // A point at the camera's own height and 506 units ahead lands practically on the horizon
    // line, whatever the camera's tilt.
    const glm::vec4 horizon = At(sky, {0.0f, 1.5f, 500.0f});
    EXPECT_GT(top.b, top.r + 0.3f);
    EXPECT_LT(Luma(top), Luma(horizon) - 0.1f);
    EXPECT_LT(Difference(horizon, env.skyHorizon), 0.1f);
    // The sky costs one draw call, which the counts in the other Render tests include.
    EXPECT_EQ(lastStats.drawCalls, 1);
}

TEST_F(ForwardRendererGLTest, LitSideIsBrighterThanTheShadowSide) {
    RenderEnvironment env;
    env.sunDirection = {1.0f, 0.0f, 0.0f};   // light travels +x: the -x side is lit
    env.fog = false;
    Material white;
    white.color = {0.9f, 0.9f, 0.9f, 1.0f};
    auto sphere = Mesh::Upload(MeshFactory::Sphere(0.5f, 32, 24));
    const TextureData picture =
        Render([&](ForwardRenderer& r) { r.Submit(*sphere, white, Place({0, 1.5f, 0}, glm::vec3(2.0f))); }, env);
    OffscreenGl::Keep(picture, "lit_sphere");
    // Scaled by 2, the sphere has radius 1. Both sample points are about 0.85 from its centre, so
    // they lie inside it and their pixels show the surface in front of them, one on each side.
    const glm::vec4 lit = At(picture, {-0.8f, 1.5f, -0.3f});
    const glm::vec4 shadow = At(picture, {0.8f, 1.5f, -0.3f});
    EXPECT_GT(Luma(lit), Luma(shadow) + 0.15f);
    EXPECT_GT(Luma(shadow), 0.2f);   // soft: the dark side keeps its colour
    EXPECT_EQ(lastStats.drawCalls, 2);
}

TEST_F(ForwardRendererGLTest, AWhiteRoadInFullSunKeepsItsStripesBelowFullWhite) {
    RenderEnvironment env;
    env.fog = false;
    env.sunDirection = {0.0f, -1.0f, 0.3f};   // high sun on a road that faces up
    env.sunIntensity = 1.6f;                  // brighter than any level's
    Material road;
    road.color = glm::vec4(1.0f);
    road.mainTexture = Texture::Upload(TextureFactory::Stripes(64, 4, glm::vec4(1.0f), {0.86f, 0.86f, 0.86f, 1.0f}),
                                       Texture::Wrap::Repeat);
    road.mainTextureScale = {1.0f, 2.0f};
    auto plane = Mesh::Upload(MeshFactory::Plane(4.0f, 8.0f, 1));
    const TextureData picture = Render([&](ForwardRenderer& r) { r.Submit(*plane, road, Place({0, 0, 4})); }, env);
    OffscreenGl::Keep(picture, "white_road");
    // Down the middle of the road, screen row by row: the stripes alternate.
    float brightest = 0.0f, darkest = 1.0f;
    // The plane is 8 long and centred at z = 4, so it covers z from 0 to 8. Sampling from 1 to 7
    // stays off its ends, where sky would upset the darkest and brightest values.
    for (float z = 1.0f; z < 7.0f; z += 0.05f) {
        const float luma = Luma(At(picture, {0.0f, 0.0f, z}));
        brightest = std::max(brightest, luma);
        darkest = std::min(darkest, luma);
    }
    EXPECT_LT(brightest * 255.0f, 252.0f) << "not clipped to full white";
    EXPECT_GT(brightest * 255.0f, 215.0f) << "still white";
    EXPECT_GT((brightest - darkest) * 255.0f, 5.0f) << "the stripes show";
}

TEST_F(ForwardRendererGLTest, ShadowsAndWetSpotsDarkenTheGroundWhereTheyLie) {
    RenderEnvironment env;
    env.fog = false;
    Material ground;
    ground.color = {0.86f, 0.87f, 0.93f, 1.0f};
    auto plane = Mesh::Upload(MeshFactory::Plane(6.0f, 8.0f, 1));
    const TextureData picture = Render(
        [&](ForwardRenderer& r) {
            r.Submit(*plane, ground, Place({0, 0, 4}));
            // Each disc reaches 0.6 from its centre at x = -1.2 or 1.2, so it spans 0.6 to 1.8 on
            // its side. The dry sample at x = 0 is clear of both, and the samples at -2 and 2 lie
            // 0.2 beyond the outer rims.
            r.SubmitDisc({{-1.2f, 0.0f, 4.0f}, 0.6f, 0.5f});
            r.SubmitDisc({{1.2f, 0.0f, 4.0f}, 0.6f, WetMarks::DARKNESS, WetMarks::TINT});
        },
        env);
    OffscreenGl::Keep(picture, "shadow_and_wet");
    // Against the dry ground across the road from each, lit the same way.
    const float dry = Luma(At(picture, {0.0f, 0.0f, 4.0f}));
    const float shadowed = Luma(At(picture, {-1.2f, 0.0f, 4.0f}));
    const float wet = Luma(At(picture, {1.2f, 0.0f, 4.0f}));
    EXPECT_LT(shadowed, dry - 0.2f);
    EXPECT_LT(wet, dry - 0.05f);
    // Both fade out at their rims: just outside them the ground is as dry and lit.
    EXPECT_NEAR(Luma(At(picture, {-2.0f, 0.0f, 4.0f})), dry, 0.01f);
    EXPECT_NEAR(Luma(At(picture, {2.0f, 0.0f, 4.0f})), dry, 0.01f);
}

TEST_F(ForwardRendererGLTest, OnlyFacesTurnedToTheCameraAreDrawn) {
    Material red;
    // Without lighting the plane keeps its plain red at either tilt, so a miss can only mean that
    // the face was not drawn.
    red.shader = "Unlit";
    red.color = {1, 0, 0, 1};
    auto plane = Mesh::Upload(MeshFactory::Plane(2.0f, 2.0f));
    RenderEnvironment env;
    env.fog = false;
    struct Case {
        float tiltDegrees;
        bool visible;
    };
    // The plane faces +y. Turned by -90 degrees about x it faces -z, towards the camera; turned by
    // 90 degrees it faces +z and shows its back, so the sky must be seen through it.
    for (const Case& c : {Case{-90.0f, true}, Case{90.0f, false}}) {
        const glm::quat tilt = glm::angleAxis(glm::radians(c.tiltDegrees), glm::vec3(1, 0, 0));
        const TextureData picture =
            Render([&](ForwardRenderer& r) { r.Submit(*plane, red, Place({0, 1.5f, 0}, glm::vec3(1), tilt)); }, env);
        const glm::vec4 centre = At(picture, {0, 1.5f, 0});
        EXPECT_EQ(Difference(centre, {1, 0, 0, 1}) < 0.05f, c.visible) << "tilt " << c.tiltDegrees;
    }
}

TEST_F(ForwardRendererGLTest, FogTintsFarObjectsTowardsItsColour) {
    RenderEnvironment env;
    env.fogColor = {1.0f, 0.4f, 0.8f, 1.0f};
    env.fogStart = 5.0f;
    env.fogEnd = 120.0f;
    Material green;
    green.color = {0.2f, 0.8f, 0.2f, 1.0f};
    auto box = Mesh::Upload(MeshFactory::Box());
    const TextureData picture = Render(
        [&](ForwardRenderer& r) {
            r.Submit(*box, green, Place({-1.0f, 1.0f, 2.0f}));
            r.Submit(*box, green, Place({12.0f, 4.0f, 80.0f}, glm::vec3(8.0f)));
        },
        env);
    OffscreenGl::Keep(picture, "fog");
    // Both samples lie on front faces: 2 - 0.5 = 1.5 for the unit box and 80 - 4 = 76 for the one
    // scaled by 8. From the camera at z = -6 that is 7.5 units ahead, just past the start of the
    // fog, against 82.
    const float near = Difference(At(picture, {-1.0f, 1.0f, 1.5f}), env.fogColor);
    const float far = Difference(At(picture, {12.0f, 4.0f, 76.0f}), env.fogColor);
    EXPECT_LT(far, near - 0.2f);
}

TEST_F(ForwardRendererGLTest, WaterFillCutsTheTankAtItsLevel) {
    auto box = Mesh::Upload(MeshFactory::Box());
    RenderEnvironment env;
    env.fog = false;
    const glm::mat4 model = Place({0, 1.5f, 0}, glm::vec3(2.0f));
    // The scaled box runs from y = 0.5 to 2.5 with its front face at z = -1. The two samples sit
    // 0.6 above and 0.6 below its centre, so a fill of 0 must part them, while 2 and -2 lie beyond
    // the top and bottom.
    const glm::vec3 upper(0, 2.1f, -1.0f), lower(0, 0.9f, -1.0f);   // on the front face
    struct Case {
        float fill;
        bool upperWet, lowerWet;
    };
    const Case cases[] = {{2.0f, true, true}, {0.0f, false, true}, {-2.0f, false, false}};
    // The part of a tank above its level shows the sky behind it, so a pixel counts as wet when it
    // differs from this bare sky at the same place.
    const TextureData sky = Render([](ForwardRenderer&) {}, env);
    for (const Case& c : cases) {
        Material tank;
        tank.shader = "WaterTank";
        tank.color = {0.1f, 0.5f, 1.0f, 1.0f};
        tank.SetFloat("_WaterFill", c.fill);
        const TextureData picture = Render([&](ForwardRenderer& r) { r.Submit(*box, tank, model); }, env);
        OffscreenGl::Keep(picture, "tank_" + std::to_string(static_cast<int>(c.fill)));
        EXPECT_EQ(Difference(At(picture, upper), At(sky, upper)) > 0.05f, c.upperWet) << "fill " << c.fill;
        EXPECT_EQ(Difference(At(picture, lower), At(sky, lower)) > 0.05f, c.lowerWet) << "fill " << c.fill;
    }
    // A material without the property shows a full tank: one draw's value must not leak into the next.
    Material empty, plain;
    empty.shader = plain.shader = "WaterTank";
    empty.SetFloat("_WaterFill", -2.0f);
    const TextureData picture = Render(
        [&](ForwardRenderer& r) {
            // The emptied tank goes in first and stands aside at x = -3, so a fill left over from
            // it would empty the second tank, the one sampled below.
            r.Submit(*box, empty, Place({-3, 1.5f, 0}));
            r.Submit(*box, plain, model);
        },
        env);
    EXPECT_GT(Difference(At(picture, upper), At(sky, upper)), 0.05f);
}

TEST_F(ForwardRendererGLTest, ParticlesAndTrailsDrawOverTheScene) {
    ParticleSettings burst;
    // With no steady emission the 60 particles come from the burst at time 0 alone. One fixed size
    // keeps the area they cover from depending on a random size.
    burst.emissionRate = 0.0f;
    burst.bursts = {{0.0f, 60}};
    burst.shape = ParticleSettings::Shape::Sphere;
    burst.sizeMin = burst.sizeMax = 0.4f;
    burst.startColor = {1.0f, 0.9f, 0.2f, 1.0f};
    ParticleSystem sparks(burst);
    sparks.Play();
    sparks.Simulate(0.2f, Place({0, 1.5f, 0}));
    TrailGeometry trail;
    trail.startWidth = 0.5f;
    trail.startColor = {1, 0, 1, 1};
    // Lays ten points from x = -2 to 1.6 at times 0 to 0.18. The trail is then drawn at time 0.2,
    // just after the last point, while it is still fresh.
    for (int i = 0; i < 10; ++i) trail.Update({-2.0f + 0.4f * i, 0.5f, 0}, 0.02f * i);
    Material particle, ribbon;
    RenderEnvironment env;
    const TextureData sky = Render([](ForwardRenderer&) {}, env);
    const TextureData picture = Render(
        [&](ForwardRenderer& r) {
            r.SubmitParticles(sparks, Place({0, 1.5f, 0}), particle);
            r.SubmitTrail(trail, 0.2f, ribbon);
        },
        env);
    OffscreenGl::Keep(picture, "particles");
    int changed = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) changed += Difference(picture.GetPixel(x, y), sky.GetPixel(x, y)) > 0.1f;
    }
    EXPECT_GT(changed, 300);
    EXPECT_GT(At(picture, {0.0f, 0.5f, 0}).r, 0.8f);   // the magenta trail
    // One call each for the sky, the particles and the trail: all the particles share a single
    // call.
    EXPECT_EQ(lastStats.drawCalls, 3);
}

TEST_F(ForwardRendererGLTest, LabelsDrawTheirGlyphsWithAnOutline) {
    std::string error;
    auto font = Font::Load(Font::DEFAULT_PATH, error);
    ASSERT_TRUE(font) << error;
    gl->Target(W, H);
    Renderer2D ui(gl->shaders());
    // This blue has a luma of about 0.2 and the orange quad about 0.6. Both fall between the two
    // limits used below, so neither is counted as white text or as dark outline.
    ForwardRenderer(gl->shaders()).Clear({0.1f, 0.2f, 0.5f, 1.0f});
    ui.Begin({W, H});
    TextStyle style;
    style.outlineWidth = 3.0f;
    style.shadowOffset = {2.0f, -3.0f};
    const float size = 36.0f;
    const glm::vec2 origin(12.0f, 200.0f);
    ui.DrawText2D(*font, "Splash!", origin, size, {1, 1, 1, 1}, style);
    ui.DrawQuad2D({10.0f, 20.0f}, {50.0f, 30.0f}, {1.0f, 0.5f, 0.0f, 1.0f});
    ui.End();
    const TextureData picture = gl->Read();
    OffscreenGl::Keep(picture, "label");
    const float width = font->MeasureWidth("Splash!", size);
    int white = 0, outline = 0, strayWhite = 0;
    int maxX = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const glm::vec4 c = picture.GetPixel(x, y);
            const float screenY = static_cast<float>(H - 1 - y);
            // The band reaches 16 below the text's origin to take in the tail of the p, and one
            // font size above it. White found outside it is stray, for nothing else in the picture
            // is white.
            const bool inLabel = screenY > origin.y - 16.0f && screenY < origin.y + size;
            if (Luma(c) > 0.95f) {
                inLabel ? ++white : ++strayWhite;
                if (inLabel) maxX = std::max(maxX, x);
            }
            if (inLabel && Luma(c) < 0.05f) ++outline;
        }
    }
    EXPECT_GT(white, 200);
    EXPECT_GT(outline, 100);
    EXPECT_EQ(strayWhite, 0);
    // The rightmost white pixel should be where the measured width ends, which ties MeasureWidth
    // to what is drawn. The slack of 8 pixels allows for spacing after the last glyph and for soft
    // edges.
    EXPECT_NEAR(static_cast<float>(maxX), origin.x + width, 8.0f);
    EXPECT_LT(Difference(picture.GetPixel(30, H - 1 - 30), {1.0f, 0.5f, 0.0f, 1.0f}), 0.02f);
    EXPECT_EQ(ui.stats().drawCalls, 3);   // shadow, text, quad
}

TEST_F(ForwardRendererGLTest, TheSameFrameRendersToTheSameBytesAndSavesAsPng) {
    auto sphere = Mesh::Upload(MeshFactory::Sphere().FlatShaded());
    auto box = Mesh::Upload(MeshFactory::RoundedBox());
    auto checker = Texture::Upload(TextureFactory::Checker(64, 8, {1, 1, 1, 1}, {0.7f, 0.8f, 1.0f, 1.0f}));
    Material a, b;
    a.color = {1.0f, 0.5f, 0.2f, 1.0f};
    b.mainTexture = checker;
    b.mainTextureScale = {2.0f, 2.0f};
    b.mainTextureOffset = {0.25f, 0.0f};
    RenderEnvironment env;
    env.pointLights.push_back({{1.0f, 2.0f, -1.0f}, {1.0f, 0.3f, 0.3f}, 1.5f, 4.0f});
    // Used for both pictures, so any difference in bytes must come from rendering and not from the
    // scene.
    auto draw = [&](ForwardRenderer& r) {
        r.Submit(*sphere, a, Place({-0.8f, 1.5f, 0}, glm::vec3(1.4f)));
        r.Submit(*box, b, Place({0.9f, 1.2f, 0.5f}, glm::vec3(1.2f), glm::angleAxis(0.6f, glm::vec3(0, 1, 0))));
    };
    const TextureData first = Render(draw, env);
    const TextureData second = Render(draw, env);
    EXPECT_TRUE(first.pixels == second.pixels);

    const std::string path = (std::filesystem::temp_directory_path() / "splashrun_gl_test_shot.png").string();
    std::string error;
    ASSERT_TRUE(Screenshot::Save(first, path, error)) << error;
    auto loaded = TextureData::LoadPng(path, error);
    // Removed before the result is checked, so that a failed load does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    EXPECT_TRUE(loaded->pixels == first.pixels);
    EXPECT_GT(loaded->GetPixel(W / 2, 0).b, loaded->GetPixel(W / 2, 0).r + 0.3f);   // row 0 is the sky's top
}
