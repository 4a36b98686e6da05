/*
 * Checks that a simulation run twice from one seed ends in exactly the same state. RunPile builds
 * a scene from seeded random numbers, runs 150 frames and returns StateHash of the result. The
 * test compares the hashes of equal and different seeds.
 */
#include "platform/physics/Ragdoll.h"
#include "platform/random/Random.h"
#include "support/PhysicsFixture.h"
#include "support/TestSkeleton.h"

#include <cstring>

using namespace engine;

namespace {

// FNV-1a over the exact bits of every transform's world position and rotation.
uint64_t StateHash(const Scene& scene) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float value) {
        uint32_t bits;
        // Hashing the raw bits lets no tolerance hide a difference: even 0 and -0 give different
        // hashes.
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (const SceneObject* root : scene.rootObjects()) {
        for (const Transform* t : root->FindAllInDescendants<Transform>(true)) {
            const glm::vec3 p = t->position();
            const glm::quat q = t->rotation();
            for (float v : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) mix(v);
        }
    }
    return hash;
}

// Random boxes rain onto a ground around a ragdoll that collapses half way.
uint64_t RunPile(uint32_t seed) {
    Engine engine;
    // Seeding comes before the first draw, so a second run in the same process repeats the same
    // numbers.
    Random::InitState(seed);
    Scene scene;
    SceneObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.Add<BoxShape>().size = {30, 1, 30};
    for (int i = 0; i < 40; ++i) {
        SceneObject& box = scene.CreateObject("Box");
        // Elements of a braced list are evaluated left to right, so the draws come in a fixed
        // order, which ordinary function arguments would not promise.
        box.transform().SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(1.0f, 8.0f), Random::Range(-3.0f, 3.0f)});
        box.transform().SetEulerAngles({Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0});
        box.Add<PhysicsBody>().mass = Random::Range(0.5f, 3.0f);
        box.Add<BoxShape>().size = glm::vec3(Random::Range(0.3f, 1.0f));
    }
    Ragdoll& ragdoll = BuildTestSkeleton(scene, {4, 0, 0}).Add<Ragdoll>();
    MainLoop loop(scene);
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 60) ragdoll.EnableRagdoll();
        loop.RunFrame(0.02f);
    }
    return StateHash(scene);
}

TEST(PhysicsDeterminismTest, SameSeedGivesTheSameStateToTheLastBit) {
    const uint64_t first = RunPile(7);
    EXPECT_EQ(first, RunPile(7));
    EXPECT_NE(first, RunPile(8)) << "the hash does see the state";
}

}  // namespace
