/*
 * Builds a tree of bare objects by chaining local offsets from the root up through hips, spine and
 * chest, then adds an arm and a leg on each side by mirroring x.
 */
#include "support/TestSkeleton.h"

using namespace engine;

namespace {
// The offset is measured from the parent, so shifting one bone moves everything below it.
SceneObject& Bone(Scene& scene, const char* name, Transform& parent, glm::vec3 local) {
    SceneObject& bone = scene.CreateObject(name, &parent);
    bone.transform().SetLocalPosition(local);
    return bone;
}
}  // namespace

SceneObject& BuildTestSkeleton(Scene& scene, glm::vec3 position) {
    SceneObject& root = scene.CreateObject("Humanoid");
    root.transform().SetPosition(position);
    Transform& hips = Bone(scene, "Hips", root.transform(), {0, 1.0f, 0}).transform();
    Transform& spine = Bone(scene, "Spine", hips, {0, 0.15f, 0}).transform();
    Transform& chest = Bone(scene, "Chest", spine, {0, 0.2f, 0}).transform();
    // Its height above the root is 1.0 + 0.15 + 0.2 + 0.25 = 1.6.
    Bone(scene, "Head", chest, {0, 0.25f, 0});
    // For -1 the bones end in .L and lie at negative x: the upper arm at -0.2, the lower arm at
    // -0.2 - 0.28 = -0.48. The lower leg hangs at 1.0 - 0.05 - 0.45 = 0.5.
    for (float side : {-1.0f, 1.0f}) {
        const char* suffix = side < 0 ? ".L" : ".R";
        Transform& upperArm = Bone(scene, (std::string("UpperArm") + suffix).c_str(), chest, {0.2f * side, 0.15f, 0}).transform();
        Bone(scene, (std::string("LowerArm") + suffix).c_str(), upperArm, {0.28f * side, 0, 0});
        Transform& upperLeg = Bone(scene, (std::string("UpperLeg") + suffix).c_str(), hips, {0.1f * side, -0.05f, 0}).transform();
        Bone(scene, (std::string("LowerLeg") + suffix).c_str(), upperLeg, {0, -0.45f, 0});
    }
    return root;
}
