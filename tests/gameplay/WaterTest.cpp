/*
 * Checks the water tank's level, the effects for the water stream, its splash and the finish, and
 * a swinging decoration. Each test makes its own small objects, sets the fields by hand and then
 * calls the component or steps frames. Where a component reads its fields on creation, the
 * lifecycle is suspended until they are set.
 */
#include "gameplay/ParticlesManager.h"
#include "gameplay/Rotation.h"
#include "gameplay/VFXManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "gameplay/WaterAmount.h"
#include "support/GameFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

class WaterTest : public GameFixture {};

TEST_F(WaterTest, TheTankClampsItsLevelAndShowsItOnItsOwnMaterial) {
    scene.SuspendLifecycle();  // authored fields in place before creation
    SceneObject& inside = scene.CreateObject("Water");
    MeshRenderer& renderer = inside.Add<MeshRenderer>();
    renderer.shader = "WaterTank";
    WaterAmount& tank = scene.CreateObject("Tank").Add<WaterAmount>();
    tank.insideWater = &inside;
    tank.currentWaterAmount = 1.0f;
    scene.ResumeLifecycle();
    EXPECT_FLOAT_EQ(renderer.drawnMaterial().GetFloat("_WaterFill"), 1.0f) << "shown at creation";
    // Read before the level changes and compared again at the end. The 99 is a fallback for a
    // shared material that has no such value, and it can't be mistaken for a level, which stays
    // within -2 and 2.
    const float shared = renderer.sharedMaterial().GetFloat("_WaterFill", 99.0f);
    struct Case {
        float from, amount, to;
    };
    // 1.8 + 0.5 = 2.3 is cut to 2.0, and -1.99 - 0.02 = -2.01 is raised to -2.0; 0.3 - 0.02 stays
    // inside the range. The last row must end at the bottom, because isEmpty is checked after the
    // loop.
    const Case cases[] = {{1.8f, 0.5f, 2.0f}, {-1.7f, 4.0f, 2.0f}, {0.3f, -0.02f, 0.28f}, {-1.99f, -0.02f, -2.0f}};
    for (const Case& c : cases) {
        tank.currentWaterAmount = c.from;
        tank.ChangeWaterAmount(c.amount);
        EXPECT_FLOAT_EQ(tank.currentWaterAmount, c.to) << c.from << " + " << c.amount;
        EXPECT_FLOAT_EQ(renderer.drawnMaterial().GetFloat("_WaterFill"), c.to);
    }
    EXPECT_TRUE(tank.isEmpty());
    EXPECT_FLOAT_EQ(renderer.sharedMaterial().GetFloat("_WaterFill", 99.0f), shared)
        << "the level lives on this tank's own material instance";
}

TEST_F(WaterTest, EffectsPlayWhereTheyAreToldAndStopOnlyWhenPlaying) {
    auto effect = [&](const char* name) -> ParticleEffect& {
        ParticleEffect& e = scene.CreateObject(name).Add<ParticleEffect>();
        // Otherwise the effect could start by itself, and isPlaying would say nothing about the
        // manager.
        e.playOnAwake = false;
        return e;
    };
    ParticleEffect& stream = effect("Stream");
    ParticleEffect& splash = effect("Splash");
    VFXManager& vfx = scene.CreateObject("VFX").Add<VFXManager>();
    vfx.waterStream = &stream;
    vfx.waterCollision = &splash;
    vfx.waterStreamScalerCoef = 0.5f;
    Frames(1);
    vfx.RemoveWaterStream();  // not playing: nothing
    EXPECT_FALSE(stream.isPlaying());
    vfx.SetWaterStream(6.0f);
    vfx.SetWaterCollision({1, 2, 3});
    EXPECT_TRUE(stream.isPlaying());
    EXPECT_FLOAT_EQ(stream.transform().localScale().y, 4.0f);
    EXPECT_TRUE(splash.isPlaying());
    // The splash is placed 0.2 below the point it is given.
    EXPECT_NEAR(glm::distance(splash.transform().position(), glm::vec3(1, 1.8f, 3)), 0.0f, 1e-5f);
    vfx.RemoveWaterStream();
    vfx.RemoveWaterCollision();
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_FALSE(splash.isPlaying());
}

TEST_F(WaterTest, FinishParticlesShowAtEveryFinish) {
    scene.SuspendLifecycle();
    SceneObject& confetti = scene.CreateObject("Confetti");
    ParticleEffect& effect = confetti.Add<ParticleEffect>();
    effect.looping = false;
    effect.duration = 0.2f;
    // Inactive before the lifecycle resumes, so the effect cannot play until the manager switches
    // its object on.
    confetti.Activate(false);
    scene.ResumeLifecycle();
    ParticlesManager& manager = scene.CreateObject("Particles").Add<ParticlesManager>();
    manager.particles = {&effect};
    manager.ActivateParticles();
    EXPECT_TRUE(confetti.IsActiveSelf());
    EXPECT_TRUE(effect.isPlaying());
    Frames(120);
    // The first burst has to be over, or the second call would find it still playing and the last
    // check would pass for nothing.
    ASSERT_FALSE(effect.isPlaying());
    manager.ActivateParticles();
    EXPECT_TRUE(effect.isPlaying()) << "the second finish plays them again";
}

TEST_F(WaterTest, TheDecorationSwingsAlongItsVectorAndStaysWithoutAPeriod) {
    struct Case {
        float period;
        float quarterOffset;  // along x, a quarter of a 2 s period in
    };
    for (const Case& c : {Case{2.0f, 2.0f}, Case{0.0f, 0.0f}}) {
        Engine run;  // the swing follows the run's clock from 0
        Scene local;
        SceneObject& object = local.CreateObject("Swing");
        object.transform().SetPosition({5, 0, 0});
        Rotation& swing = object.Add<Rotation>();
        swing.movementVector = {2, 0, 0};
        swing.period = c.period;
        // Half a second is a quarter of the 2 s period, where the sine is 1, so x is 5 + 2 = 7.
        // With a period of 0 the object must stay at 5 and not divide by it.
        RunFrames(local, 30, 1.0f / 60.0f);  // t = 0.5 s: sin peaks
        EXPECT_NEAR(object.transform().position().x, 5.0f + c.quarterOffset, 1e-3f) << c.period;
    }
}

}  // namespace
