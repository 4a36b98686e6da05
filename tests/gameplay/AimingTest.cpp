/*
 * Checks aiming from the pointer to the push on a crate. A drag moves a marker on the canvas, a
 * camera ray through the marker finds the body under it, and that body is pushed while water
 * sprays for as long as the tank lasts. The tests drive this with Press(), MoveTo(), Release() and
 * Frames(). A press and the move after it get separate frames, because the marker follows the
 * travel since the press and not the pointer itself.
 */
#include "core/Singleton.h"
#include "gameplay/AimRaycastCallback.h"
#include "gameplay/AimUI.h"
#include "gameplay/Aiming.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "support/RunnerFixture.h"
#include "template/PlayerControl.h"

using namespace engine;
using namespace splashrun;

namespace {

class AimingTest : public RunnerFixture {
protected:
    AimingTest() {
        InputSystem& bounds = config->InputSystem;
        // In order: the top, bottom, right and left limit of the marker in screen pixels, as the
        // cases of the first test show.
        bounds = {700.0f, 150.0f, 480.0f, 60.0f};
        marker = scene.Find("Aim Canvas/Aim")->FindComponent<LayoutRect>();
        body = scene.Find("Water Flow/Body");
        stream = scene.Find("Water Flow/Stream")->FindComponent<ParticleEffect>();
        splash = scene.Find("Splash")->FindComponent<ParticleEffect>();
        ray = Singleton<AimRaycastCallback>::Instance();
        Frames(1, 0.02f);  // first layout: the marker rests mid-screen
    }
    glm::vec2 Marker() const { return glm::vec2(marker->transform().position()); }
    // The screen point the camera sees `world` at.
    glm::vec2 ScreenOf(glm::vec3 world) const {
        return glm::vec2(scene.Find("Main Camera")->FindComponent<Camera>()->WorldToScreenPoint(world));
    }
    // Drags from the marker's rest so that the marker lands on `target`.
    void DragMarkerTo(glm::vec2 target) {
        // The rest position is read before the press, as the drag shifts the marker by target -
        // rest. Where the press lands does not matter, as long as no button is there.
        const glm::vec2 rest = Marker();
        Press({200, 200});
        Frames(1, 0.02f);
        MoveTo(glm::vec2(200, 200) + target - rest);
        Frames(1, 0.02f);
    }

    LayoutRect* marker = nullptr;
    SceneObject* body = nullptr;
    ParticleEffect* stream = nullptr;
    ParticleEffect* splash = nullptr;
    AimRaycastCallback* ray = nullptr;
};

TEST_F(AimingTest, TheMarkerFollowsTheDragAndIsPinnedOnEachBound) {
    StartRun();
    const glm::vec2 rest = Marker();
    ASSERT_NEAR(rest.x, 270.0f, 1e-3f);
    struct Case {
        const char* name;
        glm::vec2 travel;
        glm::vec2 expected;
    };
    // The expected point is rest plus travel, held within the bounds, with rest at (270, 480). The
    // left case gives 270 - 300 = -30, raised to 60; the one below gives 480 - 400 = 80, raised to
    // 150.
    const Case cases[] = {
        {"inside", {30, -40}, {300, 440}},
        {"above maxVertical", {0, 600}, {270, 700}},
        {"below minVertical", {0, -400}, {270, 150}},
        {"right of maxRightHorizontal", {400, 0}, {480, 480}},
        {"left of maxLeftHorizontal", {-300, 0}, {60, 480}},
        {"corner", {500, 500}, {480, 700}},
    };
    for (const Case& c : cases) {
        Press({250, 300});
        Frames(1, 0.02f);
        MoveTo(glm::vec2(250, 300) + c.travel);
        Frames(1, 0.02f);
        EXPECT_NEAR(Marker().x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(Marker().y, c.expected.y, 1e-3f) << c.name;
        Release();
        // 60 frames are 1.2 s. The longest way back is 330 pixels or 660 canvas units, which takes
        // 0.88 s at 750 units per second.
        Frames(60, 0.02f);  // back home
        EXPECT_NEAR(glm::distance(Marker(), rest), 0.0f, 1e-3f) << c.name;
    }
    // Bounds that cross: the lower ones, applied second, win.
    config->InputSystem = {100.0f, 200.0f, 100.0f, 300.0f};
    Press({250, 300});
    Frames(2, 0.02f);
    // x: 270 is cut to 100 by the right bound, then raised to 300 by the left one. y: 480 is cut
    // to 100, then raised to 200.
    EXPECT_NEAR(Marker().x, 300.0f, 1e-3f);
    EXPECT_NEAR(Marker().y, 200.0f, 1e-3f);
}

TEST_F(AimingTest, ReleaseGlidesTheMarkerHomeAt750UnitsPerSecond) {
    StartRun();
    const glm::vec2 rest = Marker();
    Press({250, 300});
    Frames(1, 0.02f);
    // 480 + 200 = 680 stays under the bound of 700, so the marker travels the full 200 pixels.
    MoveTo({250, 500});
    Frames(1, 0.02f);
    Release();
    Frames(5, 0.02f);  // 0.1 s: 75 canvas units of the 200-pixel (400-unit) way
    const float scale = 540.0f / 1080.0f;
    // One canvas unit is half a pixel on this 540-wide screen: (400 - 75) * 0.5 = 162.5 pixels
    // still to go.
    EXPECT_NEAR(Marker().y - rest.y, (400.0f - 75.0f) * scale, 0.5f);
}

TEST_F(AimingTest, TheRayHitsTheBodyUnderTheMarkerAndPushesIt) {
    struct Case {
        const char* name;
        bool withOrigin;
    };
    for (const Case c : {Case{"from the world origin", false}, Case{"from the player control", true}}) {
        StartRun();
        PlayerControl* origin = nullptr;
        if (c.withOrigin) {
            origin = &scene.CreateObject("Shooter").Add<PlayerControl>();
            origin->transform().SetPosition({1, 0, 2});
        }
        SceneObject& crate = Crate({1.5f, 1.0f, 12.0f});
        Frames(1, 0.02f);
        DragMarkerTo(ScreenOf(crate.transform().position()));
        const glm::vec3 before = crate.FindComponent<PhysicsBody>()->velocity();
        Frames(1, 0.02f);
        EXPECT_EQ(Singleton<Aiming>::Instance()->CatchedAim(), &crate) << c.name;
        // A player control made up at the world origin would push just the same:
        // only looking for one shows it was made.
        EXPECT_EQ(scene.FindAll<PlayerControl>(true).size(), c.withOrigin ? 1u : 0u) << c.name << ": a stray origin";
        const glm::vec3 hit = ray->HitCameraPos();
        EXPECT_NEAR(hit.z, 11.5f, 0.05f) << c.name << ": the crate's front face";
        // One frame's push, spread over the next 0.02 s step: dv = F / m * dt.
        const glm::vec3 shooter = origin ? origin->transform().position() : glm::vec3(0.0f);
        const glm::vec3 d = crate.transform().position() - shooter;
        const glm::vec3 gained = crate.FindComponent<PhysicsBody>()->velocity() - before;
        // The push is the whole offset from shooter to crate times shootingForce, not a unit
        // direction, so a farther crate is pushed harder. The 2.0 is the mass in dv = F / m * dt.
        const glm::vec3 expected = d * config->GameSettings.shootingForce / 2.0f * 0.02f;
        EXPECT_NEAR(glm::distance(gained, expected), 0.0f, 0.02f * glm::length(expected) + 1e-4f) << c.name;
        Release();
        Frames(2, 0.02f);
        EXPECT_EQ(Singleton<Aiming>::Instance()->CatchedAim(), nullptr);
        // Crate and shooter are removed so that the next pass hits only its own crate and counts
        // only its own player controls.
        scene.Destroy(crate);
        if (origin) scene.Destroy(origin->sceneObject());
        Frames(1, 0.02f);
    }
}

TEST_F(AimingTest, SprayingDrainsTheTankThenStopsButStillPushes) {
    StartRun();
    follower->followSpeed = 0.0f;  // hold still: the crate stays ahead
    SceneObject& crate = Crate({0.0f, 1.0f, 12.0f}, 1000.0f);
    Frames(1, 0.02f);
    tank->ChangeWaterAmount(-3.9f);  // 5 frames of water left
    DragMarkerTo(ScreenOf(crate.transform().position()));
    EXPECT_TRUE(body->IsActiveSelf()) << "spraying";
    EXPECT_TRUE(stream->isPlaying());
    EXPECT_TRUE(splash->isPlaying());
    EXPECT_NEAR(body->transform().localScale().y,
                glm::distance(scene.Find("Player/Hips/Spine/Nozzle")->transform().position(), ray->HitCameraPos()), 0.1f);
    EXPECT_NEAR(tank->water()->GetFloat("_WaterFill"), tank->currentWaterAmount, 1e-6f);
    Frames(10, 0.02f);
    // More frames have run than there was water for, so the amount must have stopped at -2, the
    // empty level, and not gone below it.
    EXPECT_FLOAT_EQ(tank->currentWaterAmount, -2.0f);
    EXPECT_FALSE(body->IsActiveSelf()) << "an empty tank sprays nothing";
    EXPECT_FALSE(stream->isPlaying());
    EXPECT_FALSE(splash->isPlaying());
    const float vz = crate.FindComponent<PhysicsBody>()->velocity().z;
    Frames(5, 0.02f);
    EXPECT_GT(crate.FindComponent<PhysicsBody>()->velocity().z, vz) << "the push does not need water";
}

TEST_F(AimingTest, ReleaseStopsTheWaterEvenWhenThePlayerIsNotActive) {
    StartRun();
    SceneObject& crate = Crate({0.0f, 1.0f, 12.0f}, 1000.0f);
    Frames(1, 0.02f);
    DragMarkerTo(ScreenOf(crate.transform().position()));
    ASSERT_TRUE(body->IsActiveSelf());
    // Switched off mid-spray, so the release is handled while the player is inactive.
    player->isPlayerControlActive = false;
    Release();
    Frames(1, 0.02f);
    EXPECT_FALSE(body->IsActiveSelf());
    EXPECT_FALSE(stream->isPlaying());
}

TEST_F(AimingTest, APressOnAButtonDoesNotAim) {
    StartRun();
    SceneObject& buttonObject = scene.CreateObject("Button", &scene.Find("Aim Canvas")->transform());
    LayoutRect& rect = buttonObject.Add<LayoutRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = {400, 400};  // screen 0..200 on both axes
    buttonObject.Add<Image>();
    buttonObject.Add<Button>();
    Frames(1, 0.02f);
    const glm::vec2 rest = Marker();
    // The press lands on the button, which covers 0 to 200 (400 units at half scale), and the move
    // to (300, 300) leaves it. The press decides: dragging off the button does not start aiming.
    Press({100, 100});
    Frames(1, 0.02f);
    MoveTo({300, 300});
    Frames(3, 0.02f);
    EXPECT_NEAR(glm::distance(Marker(), rest), 0.0f, 1e-3f);
    EXPECT_FALSE(body->IsActiveSelf());
}

TEST_F(AimingTest, NothingIsAimedBeforeTheRunStarts) {
    const glm::vec2 rest = Marker();
    Press({250, 300});
    Frames(1, 0.02f);
    MoveTo({350, 400});
    Frames(2, 0.02f);
    EXPECT_NEAR(glm::distance(Marker(), rest), 0.0f, 1e-3f);
}

}  // namespace
