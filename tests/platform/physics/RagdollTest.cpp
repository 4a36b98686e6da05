/*
 * Drives a ragdoll through its two states and checks a hinge joint on its own. While inactive, the
 * parts are kinematic and follow the skeleton; after EnableRagdoll they fall under gravity, held
 * together by joints. The tests therefore measure the skeleton first, switch the ragdoll on, step
 * the simulation and compare bone positions again. A partial skeleton shows that parts and joints
 * are made just for the bones found.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/physics/HingeJoint.h"
#include "support/PhysicsFixture.h"
#include "support/TestSkeleton.h"

#include <utility>

using namespace engine;

namespace {

class RagdollTest : public PhysicsFixture {
protected:
    // Returns the first descendant with this name. A missing bone records a failure without ending
    // the test, and the origin is returned so that the caller can go on.
    static glm::vec3 BonePosition(SceneObject& root, const char* name) {
        for (Transform* t : root.FindAllInDescendants<Transform>()) {
            if (t->sceneObject().name == name) return t->position();
        }
        ADD_FAILURE() << "no bone " << name;
        return glm::vec3(0.0f);
    }
};

TEST_F(RagdollTest, InactiveRagdollFollowsTheBonesThenFallsAsOneJointedBody) {
    Ground();
    SceneObject& humanoid = BuildTestSkeleton(scene, {0, 0, 0});
    Ragdoll& ragdoll = humanoid.Add<Ragdoll>();
    ASSERT_EQ(ragdoll.parts().size(), Ragdoll::BONE_NAMES.size());
    float mass = 0.0f;
    for (const Ref<PhysicsBody>& part : ragdoll.parts()) {
        EXPECT_TRUE(part->isKinematic);
        mass += part->mass;
    }
    EXPECT_NEAR(mass, ragdoll.totalMass, 1e-3);

    // Inactive: the parts are carried by the animated skeleton, not by gravity.
    for (int i = 0; i < 30; ++i) {
        // Thirty moves of 0.02 m carry the hips to x = 0.6, while the head must keep its height of
        // 1.6.
        humanoid.transform().Translate({0.02f, 0, 0});
        Steps(1);
    }
    // The joints form a tree: each part but the root hangs from one parent, hence one joint fewer
    // than parts.
    EXPECT_EQ(world().jointCount(), Ragdoll::BONE_NAMES.size() - 1);
    EXPECT_NEAR(BonePosition(humanoid, "Head").y, 1.6f, 1e-5);
    EXPECT_NEAR(BonePosition(humanoid, "Hips").x, 0.6f, 1e-4);

    const std::pair<const char*, const char*> links[] = {
        {"Hips", "Spine"},       {"Spine", "Chest"},        {"Chest", "Head"},         {"Chest", "UpperArm.L"},
        {"UpperArm.L", "LowerArm.L"}, {"UpperLeg.R", "LowerLeg.R"}, {"Hips", "UpperLeg.L"}};
    std::vector<float> restLengths;
    // Measured before the ragdoll is switched on, since these lengths are what the joints must
    // preserve through the fall.
    for (auto [a, b] : links) restLengths.push_back(glm::distance(BonePosition(humanoid, a), BonePosition(humanoid, b)));

    ragdoll.EnableRagdoll();
    Steps(200);
    EXPECT_TRUE(ragdoll.isRagdollActive());
    EXPECT_LT(BonePosition(humanoid, "Head").y, 0.6f) << "collapsed";
    for (const Ref<PhysicsBody>& part : ragdoll.parts()) {
        EXPECT_FALSE(part->isKinematic);
        EXPECT_GT(part->transform().position().y, -0.1f) << part->sceneObject().name << " stayed above the ground";
    }
    for (size_t i = 0; i < std::size(links); ++i) {
        const float length = glm::distance(BonePosition(humanoid, links[i].first), BonePosition(humanoid, links[i].second));
        EXPECT_NEAR(length, restLengths[i], 0.05f) << links[i].first << " - " << links[i].second << " held together";
    }
}

TEST_F(RagdollTest, MissingBonesAreLeftOutAndTheRestStillJoin) {
    SceneObject& root = scene.CreateObject("Partial");
    SceneObject& hips = scene.CreateObject("Hips", &root.transform());
    hips.transform().SetLocalPosition({0, 1, 0});
    SceneObject& leg = scene.CreateObject("UpperLeg.L", &hips.transform());
    leg.transform().SetLocalPosition({-0.1f, 0, 0});
    scene.CreateObject("LowerLeg.L", &leg.transform()).transform().SetLocalPosition({0, -0.45f, 0});
    // Added after the bones exist, because the parts are counted straight away. Three bones in a
    // chain give two joints.
    Ragdoll& ragdoll = root.Add<Ragdoll>();
    EXPECT_EQ(ragdoll.parts().size(), 3u);
    Steps(1);
    EXPECT_EQ(world().jointCount(), 2u);
}

TEST_F(RagdollTest, HingeSwingsAboutItsAnchorAndAxis) {
    // A 1 m pendulum hinged to the world at (0, 5, 0) about z.
    SceneObject& bob = Box("Bob", {1, 5, 0}, {0.2f, 0.2f, 0.2f}, true);
    auto& hinge = bob.Add<HingeJoint>();
    // The anchor is in the bob's own space: (1, 5, 0) + (-1, 0, 0) gives the world pivot (0, 5,
    // 0).
    hinge.anchor = {-1, 0, 0};
    hinge.axis = {0, 0, 1};
    for (int i = 0; i < 40; ++i) {
        Steps(1);
        const glm::vec3 p = bob.transform().position();
        ASSERT_NEAR(glm::distance(p, glm::vec3(0, 5, 0)), 1.0f, 0.02f) << "step " << i;
        ASSERT_NEAR(p.z, 0.0f, 1e-3);
    }
    // Starting level with the pivot, a drop of 0.5 m on a 1 m arm means a swing of at least 30
    // degrees.
    EXPECT_LT(bob.transform().position().y, 4.5f) << "it swung down";
}

}  // namespace
