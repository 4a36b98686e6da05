/*
 * Drives ParticleSystem directly, with no scene or renderer, by stepping it through simulated time
 * and checking counts, velocities and the quads it builds. A system emits nothing until Play is
 * called; Simulate then emits and ages particles, and BuildBillboards turns the live ones into
 * triangles facing along given right and up axes. The settings pin lifetime, and where needed
 * speed and size, to one value so that the results can be worked out by hand.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {
constexpr float DT = 0.02f;

// Adding 0.5 rounds to the nearest step count. A quotient such as 0.1 / 0.02 may land just below
// 5, and plain truncation would then lose a step.
void Advance(ParticleSystem& system, float seconds, const glm::mat4& emitter = glm::mat4(1.0f)) {
    for (int i = 0; i < static_cast<int>(seconds / DT + 0.5f); ++i) system.Simulate(DT, emitter);
}

// Equal minimum and maximum leave no random spread, so every particle lives exactly this long.
ParticleSettings Steady(float rate, float lifetime) {
    ParticleSettings s;
    s.emissionRate = rate;
    s.lifetimeMin = s.lifetimeMax = lifetime;
    return s;
}
}  // namespace

TEST(ParticleSystemTest, EmitsAtItsRateOnlyWhilePlaying) {
    ParticleSystem system(Steady(10.0f, 5.0f));
    Advance(system, 1.0f);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);
    system.Play();
    EXPECT_TRUE(system.isPlaying());
    Advance(system, 1.0f);
    // 10 per second for one second gives 10. With a lifetime of 5 s none dies during the 3 s
    // played here, so the count is also the number emitted.
    EXPECT_EQ(system.particleCount(), 10);
    Advance(system, 2.0f);   // looping: the rate carries across cycles
    EXPECT_EQ(system.particleCount(), 30);
}

TEST(ParticleSystemTest, StopEndsEmissionAndLetsParticlesLiveOut) {
    ParticleSystem system(Steady(50.0f, 0.5f));
    system.Play();
    Advance(system, 0.4f);
    const int alive = system.particleCount();
    ASSERT_GT(alive, 0);
    system.Stop();
    EXPECT_FALSE(system.isPlaying());   // so the next spray plays it again
    system.Simulate(DT, glm::mat4(1.0f));
    EXPECT_GT(system.particleCount(), 0);
    EXPECT_LE(system.particleCount(), alive);
    // Together with the single step above this makes 0.52 s since Stop, longer than the 0.5 s
    // lifetime, so even the newest particle is gone.
    Advance(system, 0.5f);
    EXPECT_EQ(system.particleCount(), 0);
    system.Stop();   // stopping a stopped effect does nothing
    EXPECT_FALSE(system.isPlaying());
}

TEST(ParticleSystemTest, OneShotBurstPlaysUntilItsLastParticleDies) {
    ParticleSettings s = Steady(0.0f, 0.3f);
    s.looping = false;
    s.duration = 0.1f;
    // The first 0.02 s step reaches only the burst at 0. Five more steps reach 0.12 s, past the
    // second burst and the 0.1 s duration, so all 30 are alive but emission is over. The last
    // particles die at about 0.35 s, well before the final check at 0.52 s.
    s.bursts = {{0.0f, 25}, {0.05f, 5}};
    ParticleSystem system(s);
    system.Play();
    system.Simulate(DT, glm::mat4(1.0f));
    EXPECT_EQ(system.particleCount(), 25);
    Advance(system, 0.1f);
    EXPECT_EQ(system.particleCount(), 30);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FALSE(system.isEmitting());
    Advance(system, 0.4f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

TEST(ParticleSystemTest, CapsAtMaxParticles) {
    ParticleSettings s = Steady(0.0f, 1.0f);
    s.maxParticles = 12;
    s.bursts = {{0.0f, 100}};
    ParticleSystem system(s);
    system.Play();
    system.Simulate(DT, glm::mat4(1.0f));
    EXPECT_EQ(system.particleCount(), 12);
}

TEST(ParticleSystemTest, SameSeedSameParticlesAndGravityPullsDown) {
    ParticleSettings s = Steady(30.0f, 2.0f);
    s.gravity = 1.0f;
    s.shape = ParticleSettings::Shape::Sphere;
    ParticleSystem a(s), b(s);
    // The seed changes after a and b are built, so those two share the earlier seed and only c
    // runs with 99.
    s.seed = 99;
    ParticleSystem c(s);
    for (ParticleSystem* p : {&a, &b, &c}) {
        p->Play();
        Advance(*p, 0.5f);
    }
    ASSERT_EQ(a.particleCount(), b.particleCount());
    bool differs = false;
    for (int i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        differs |= a.particles()[i].position != c.particles()[i].position;
    }
    EXPECT_TRUE(differs);
    const auto& first = a.particles().front();
    EXPECT_NEAR(first.velocity.y - b.particles().front().velocity.y, 0.0f, 1e-6f);
    ParticleSystem probe(s);
    // With no starting speed, gravity is the only source of velocity, so the check below does not
    // depend on the random directions of the sphere shape.
    probe.settings.speedMin = probe.settings.speedMax = 0.0f;
    probe.Play();
    Advance(probe, 0.5f);
    EXPECT_LT(probe.particles().front().velocity.y, -4.0f);   // about 9.81 * 0.48 s
}

TEST(ParticleSystemTest, ColourAndSizeChangeOverLife) {
    ParticleSettings s = Steady(0.0f, 1.0f);
    s.bursts = {{0.0f, 1}};
    s.sizeMin = s.sizeMax = 2.0f;
    s.sizeOverLifeStart = 1.0f;
    s.sizeOverLifeEnd = 0.0f;
    s.colorOverLifeStart = {1, 1, 1, 1};
    s.colorOverLifeEnd = {1, 0, 0, 0};
    s.speedMin = s.speedMax = 0.0f;
    ParticleSystem system(s);
    system.Play();
    system.Simulate(0.5f, glm::mat4(1.0f));   // born at the start of this step
    // Only this step ages the particle, to 0.5 of its 1 s life. Halfway, alpha and green have both
    // gone from 1 to 0.5, and the size is 2 * 0.5 = 1.
    system.Simulate(0.5f, glm::mat4(1.0f));
    std::vector<ColorVertex> quads;
    system.BuildBillboards(glm::mat4(1.0f), {1, 0, 0}, {0, 1, 0}, quads);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(quads[0].color.g, 0.5f, 1e-4f);
    // A particle is two triangles, six vertices. Vertices 0 and 2 are opposite corners, so their
    // distance is the diagonal of a square with side 1.
    EXPECT_NEAR(glm::distance(quads[0].position, quads[2].position), std::sqrt(2.0f), 1e-4f);   // size 1
}

TEST(ParticleSystemTest, LocalSpaceParticlesMoveWithTheEmitter) {
    ParticleSettings s = Steady(0.0f, 1.0f);
    s.bursts = {{0.0f, 1}};
    s.speedMin = s.speedMax = 0.0f;
    s.shape = ParticleSettings::Shape::Point;
    s.worldSpace = false;
    ParticleSystem system(s);
    system.Play();
    system.Simulate(DT, glm::mat4(1.0f));
    std::vector<ColorVertex> quads;
    // The emitter moves only for drawing, not for the simulation, so a shift in the quad must come
    // from the matrix given to BuildBillboards.
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 5));
    system.BuildBillboards(moved, {1, 0, 0}, {0, 1, 0}, quads);
    ASSERT_EQ(quads.size(), 6u);
    // The midpoint of two opposite corners is the centre of the quad.
    EXPECT_NEAR((quads[0].position.z + quads[2].position.z) * 0.5f, 5.0f, 1e-5f);
}
