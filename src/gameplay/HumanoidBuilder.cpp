#include "gameplay/HumanoidBuilder.h"

#include "gameplay/BodyPartShape.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"

#include <map>
#include <string>

namespace splashrun {
using namespace engine;

namespace {

enum class Shade { Body, Limb, Head };

struct BoneSpec {
    const char* name;
    const char* parent;  // nullptr: the root
    glm::vec3 position;  // from the parent joint, for a 1.8 m figure
    BodyShape shape;
    glm::vec3 size;
    glm::vec3 centre;    // of the visual, from the joint
    Shade shade;
};

// Parents come before their children. Limbs hang from their joints along -y.
constexpr BoneSpec SKELETON[] = {
    {"Hips", nullptr, {0, 0.95f, 0}, BodyShape::Box, {0.34f, 0.16f, 0.20f}, {0, 0, 0}, Shade::Limb},
    {"Spine", "Hips", {0, 0.10f, 0}, BodyShape::Box, {0.30f, 0.20f, 0.18f}, {0, 0.10f, 0}, Shade::Body},
    {"Chest", "Spine", {0, 0.20f, 0}, BodyShape::Box, {0.40f, 0.28f, 0.22f}, {0, 0.14f, 0}, Shade::Body},
    {"Head", "Chest", {0, 0.32f, 0}, BodyShape::Sphere, {0.24f, 0.24f, 0.24f}, {0, 0.13f, 0}, Shade::Head},
    {"UpperArm.L", "Chest", {-0.25f, 0.24f, 0}, BodyShape::Capsule, {0.10f, 0.30f, 0.10f}, {0, -0.14f, 0}, Shade::Body},
    {"LowerArm.L", "UpperArm.L", {0, -0.28f, 0}, BodyShape::Capsule, {0.09f, 0.28f, 0.09f}, {0, -0.13f, 0}, Shade::Head},
    {"UpperArm.R", "Chest", {0.25f, 0.24f, 0}, BodyShape::Capsule, {0.10f, 0.30f, 0.10f}, {0, -0.14f, 0}, Shade::Body},
    {"LowerArm.R", "UpperArm.R", {0, -0.28f, 0}, BodyShape::Capsule, {0.09f, 0.28f, 0.09f}, {0, -0.13f, 0}, Shade::Head},
    {"UpperLeg.L", "Hips", {-0.10f, -0.05f, 0}, BodyShape::Capsule, {0.14f, 0.45f, 0.14f}, {0, -0.22f, 0}, Shade::Limb},
    {"LowerLeg.L", "UpperLeg.L", {0, -0.45f, 0}, BodyShape::Capsule, {0.12f, 0.45f, 0.12f}, {0, -0.225f, 0}, Shade::Limb},
    {"UpperLeg.R", "Hips", {0.10f, -0.05f, 0}, BodyShape::Capsule, {0.14f, 0.45f, 0.14f}, {0, -0.22f, 0}, Shade::Limb},
    {"LowerLeg.R", "UpperLeg.R", {0, -0.45f, 0}, BodyShape::Capsule, {0.12f, 0.45f, 0.12f}, {0, -0.225f, 0}, Shade::Limb},
};
constexpr float BASE_HEIGHT = 1.8f;

// The bone's body part (its "Visual" child), searched anywhere below `root`.
BodyPartShape* PartOf(SceneObject& root, const char* bone) {
    for (BodyPartShape* part : root.FindAllInDescendants<BodyPartShape>(true)) {
        const Transform* parent = part->transform().parent();
        if (parent && parent->sceneObject().name == bone) return part;
    }
    return nullptr;
}

Color ShadeOf(const HumanoidLook& look, Shade shade) {
    switch (shade) {
        case Shade::Body: return look.bodyColor;
        case Shade::Limb: return look.limbColor;
        case Shade::Head: return look.headColor;
    }
    return look.bodyColor;
}

}  // namespace

SceneObject& HumanoidBuilder::Build(Scene& scene, const HumanoidLook& look, Transform* parent) {
    // The whole figure wakes at once, so the animator binds a finished skeleton.
    scene.SuspendLifecycle();
    SceneObject& root = scene.CreateObject(look.name, parent);
    const float scale = look.height / BASE_HEIGHT;
    std::map<std::string, Transform*> joints;
    for (const BoneSpec& boneSpec : SKELETON) {
        Transform* under = boneSpec.parent ? joints.at(boneSpec.parent) : &root.transform();
        SceneObject& bone = scene.CreateObject(boneSpec.name, under);
        bone.transform().SetLocalPosition(boneSpec.position * scale);
        joints[boneSpec.name] = &bone.transform();

        SceneObject& visual = scene.CreateObject("Visual", &bone.transform());
        visual.transform().SetLocalPosition(boneSpec.centre * scale);
        BodyPartShape& part = visual.Add<BodyPartShape>();
        part.shape = boneSpec.shape;
        part.size = boneSpec.size * scale;
        part.color = ShadeOf(look, boneSpec.shade);
    }
    root.Add<Animator>().controller = look.controller;
    scene.ResumeLifecycle();
    return root;
}

void HumanoidBuilder::Recolor(SceneObject& root, const HumanoidLook& look) {
    for (const BoneSpec& boneSpec : SKELETON) {
        if (BodyPartShape* part = PartOf(root, boneSpec.name)) part->SetColor(ShadeOf(look, boneSpec.shade));
    }
}

HumanoidLook HumanoidBuilder::ColorsOf(SceneObject& root) {
    HumanoidLook look;
    for (const BoneSpec& boneSpec : SKELETON) {
        const BodyPartShape* part = PartOf(root, boneSpec.name);
        if (!part) continue;
        switch (boneSpec.shade) {
            case Shade::Body: look.bodyColor = part->color; break;
            case Shade::Limb: look.limbColor = part->color; break;
            case Shade::Head: look.headColor = part->color; break;
        }
    }
    return look;
}

void HumanoidBuilder::Paint(SceneObject& root, Color color) {
    for (BodyPartShape* part : root.FindAllInDescendants<BodyPartShape>(true)) part->SetColor(color);
}

}  // namespace splashrun
