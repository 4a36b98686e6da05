/*
 * Turns a character's named bones into linked physics parts and switches them between being moved
 * by their transforms and falling freely. Build runs on creation and walks a table from the hips
 * outwards, giving each bone it finds a body, a collider and a joint to its parent part, sized
 * from the distances between bones. Colliders and joints already on a bone are kept. Activate
 * later only flips the parts Build has collected.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/log/Log.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/CapsuleShape.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/SphereShape.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace engine {

REGISTER_COMPONENT(Ragdoll);

void Ragdoll::Reflect(Reflector<Ragdoll>& r) {
    r.Field("totalMass", &Ragdoll::totalMass, {.unit = "kg"});
    r.Field("partLayer", &Ragdoll::partLayer);
    r.Handler("EnableRagdoll", &Ragdoll::EnableRagdoll);
    r.Handler("Activate", &Ragdoll::Activate);
}

namespace {
enum class Shape { Box, Capsule, Sphere };
enum class Link { None, Cone, Hinge };

// One row per part. The mass shares in PARTS add up to 1, so a full set weighs totalMass; the
// share of a missing bone is not handed on, which leaves the ragdoll lighter.
struct PartPlan {
    const char* bone;
    const char* parent;  // the part it hangs from
    const char* tip;     // the bone its length reaches to; none: it continues its parent's line
    Shape shape;
    Link link;
    float massShare;
    float swing;  // degrees (cone swing or hinge range)
    float twist;  // degrees
    const char* widthLeft;  // torso width from these two bones
    const char* widthRight;
};

// Order matters: each part's parent comes before it.
constexpr PartPlan PARTS[] = {
    {"Hips", nullptr, "Spine", Shape::Box, Link::None, 0.17f, 0, 0, "UpperLeg.L", "UpperLeg.R"},
    {"Spine", "Hips", "Chest", Shape::Box, Link::Cone, 0.11f, 20, 10, "UpperLeg.L", "UpperLeg.R"},
    {"Chest", "Spine", "Head", Shape::Box, Link::Cone, 0.16f, 20, 10, "UpperArm.L", "UpperArm.R"},
    {"Head", "Chest", nullptr, Shape::Sphere, Link::Cone, 0.08f, 40, 30, nullptr, nullptr},
    {"UpperArm.L", "Chest", "LowerArm.L", Shape::Capsule, Link::Cone, 0.04f, 70, 30, nullptr, nullptr},
    {"LowerArm.L", "UpperArm.L", nullptr, Shape::Capsule, Link::Hinge, 0.03f, 100, 0, nullptr, nullptr},
    {"UpperArm.R", "Chest", "LowerArm.R", Shape::Capsule, Link::Cone, 0.04f, 70, 30, nullptr, nullptr},
    {"LowerArm.R", "UpperArm.R", nullptr, Shape::Capsule, Link::Hinge, 0.03f, 100, 0, nullptr, nullptr},
    {"UpperLeg.L", "Hips", "LowerLeg.L", Shape::Capsule, Link::Cone, 0.10f, 50, 15, nullptr, nullptr},
    {"LowerLeg.L", "UpperLeg.L", nullptr, Shape::Capsule, Link::Hinge, 0.07f, 100, 0, nullptr, nullptr},
    {"UpperLeg.R", "Hips", "LowerLeg.R", Shape::Capsule, Link::Cone, 0.10f, 50, 15, nullptr, nullptr},
    {"LowerLeg.R", "UpperLeg.R", nullptr, Shape::Capsule, Link::Hinge, 0.07f, 100, 0, nullptr, nullptr},
};
// A limb 0.5 long gets a radius of 0.09.
constexpr float LIMB_RADIUS = 0.18f;  // of the limb's length
constexpr float TORSO_WIDTH = 0.9f;   // of the distance between the two side bones
constexpr float TORSO_DEPTH = 0.5f;   // of the torso width

// Searches depth first and returns the first match, so a repeated bone name resolves to the
// earliest one. The root itself is not tested.
Transform* FindBone(Transform& root, const std::string& name) {
    for (Transform* child : root.children()) {
        if (child->sceneObject().name == name) return child;
        if (Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

// Picks the axis with the largest absolute component, skipping the excluded one. Ties go to the
// lower index: (1, 1, 1) without axis 0 gives 1.
int DominantAxis(glm::vec3 v, int excluded = -1) {
    int best = excluded == 0 ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        if (i != excluded && std::abs(v[i]) > std::abs(v[best])) best = i;
    }
    return best;
}

glm::vec3 AxisVector(int axis) {
    glm::vec3 v(0.0f);
    v[axis] = 1.0f;
    return v;
}

template <typename T>
T& Ensure(SceneObject& object) {
    if (T* existing = object.FindComponent<T>()) return *existing;
    return object.Add<T>();
}
}  // namespace

void Ragdoll::OnCreate() { Build(); }

void Ragdoll::Build() {
    std::unordered_map<std::string, Transform*> bones;
    std::string missing;
    for (const char* name : BONE_NAMES) {
        if (Transform* bone = FindBone(transform(), name)) bones[name] = bone;
        else missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (!missing.empty()) Log::Warning("Ragdoll on \"{}\": no bone named {}; those parts are left out", sceneObject().name, missing);
    // Every other part hangs from the hips in the end, so without them nothing is built and
    // Activate has no parts to change.
    if (!bones.count("Hips")) return;

    std::unordered_map<std::string, PhysicsBody*> built;
    for (const PartPlan& plan : PARTS) {
        auto it = bones.find(plan.bone);
        if (it == bones.end()) continue;
        Transform& bone = *it->second;
        // A part whose parent is missing hangs from the nearest built ancestor part.
        Transform* parentBone = nullptr;
        PhysicsBody* parentBody = nullptr;
        // Climbs the table until it meets a part that was built. With no Chest bone, Head looks up
        // Chest, moves on to its parent Spine and hangs from that. Only earlier rows are in the
        // built map, which is why parents must come first.
        for (const char* p = plan.parent; p && !parentBody;) {
            if (auto found = built.find(p); found != built.end()) {
                parentBody = found->second;
                parentBone = &parentBody->transform();
            }
            const PartPlan* up = nullptr;
            for (const PartPlan& s : PARTS) {
                if (std::string(s.bone) == p) up = &s;
            }
            p = up ? up->parent : nullptr;
        }

        glm::vec3 tipWorld;
        // Without a tip bone, the part reaches as far past its own bone as the parent bone lies
        // before it: a parent at 3 and a bone at 5 put the tip at 7. With no parent either, it
        // reaches 0.2 along the character's up axis.
        if (auto tip = plan.tip ? bones.find(plan.tip) : bones.end(); tip != bones.end()) tipWorld = tip->second->position();
        else if (parentBone) tipWorld = bone.position() * 2.0f - parentBone->position();
        else tipWorld = bone.position() + transform().up() * 0.2f;
        // Shape sizes and centres are set in the bone's own axes, so the tip is brought into them
        // before anything is measured.
        const glm::vec3 localTip = bone.InverseTransformPoint(tipWorld);
        // The floor keeps a bone that coincides with its tip from getting a shape of no size.
        const float length = std::max(glm::length(localTip), 0.01f);
        const int lengthAxis = DominantAxis(localTip);

        SceneObject& object = bone.sceneObject();
        PhysicsBody& body = Ensure<PhysicsBody>(object);
        body.mass = totalMass * plan.massShare;
        // An inactive part follows its transform, so the pose drives it until Activate is called.
        body.isKinematic = !_active;
        // A negative partLayer leaves each bone on the layer it has.
        if (partLayer >= 0) object.layer = partLayer;
        if (!object.FindComponent<Collider>()) {
            switch (plan.shape) {
                case Shape::Capsule: {
                    auto& capsule = object.Add<CapsuleShape>();
                    capsule.direction = static_cast<CapsuleDirection>(lengthAxis);
                    capsule.radius = length * LIMB_RADIUS;
                    capsule.height = length;
                    // Half way to the tip, so the capsule spans the bone instead of being centred
                    // on its joint.
                    capsule.center = localTip * 0.5f;
                    break;
                }
                case Shape::Sphere: {
                    auto& sphere = object.Add<SphereShape>();
                    sphere.radius = length * 0.5f;
                    sphere.center = localTip * 0.5f;
                    break;
                }
                case Shape::Box: {
                    auto& box = object.Add<BoxShape>();
                    float width = length;
                    int widthAxis = DominantAxis(glm::vec3(1, 1, 1), lengthAxis);
                    // Box rows have to name both side bones, since a null name cannot be turned
                    // into the map's string key. If either bone is absent, the width stays equal
                    // to the length.
                    auto left = bones.find(plan.widthLeft), right = bones.find(plan.widthRight);
                    if (left != bones.end() && right != bones.end()) {
                        const glm::vec3 across =
                            bone.InverseTransformPoint(right->second->position()) - bone.InverseTransformPoint(left->second->position());
                        width = glm::length(across) * TORSO_WIDTH;
                        widthAxis = DominantAxis(across, lengthAxis);
                    }
                    // The axis indices 0, 1 and 2 add up to 3, so length on 1 and width on 0 leave
                    // depth on 2.
                    const int depthAxis = 3 - lengthAxis - widthAxis;
                    glm::vec3 size(0.0f);
                    // At least half the width, so a short spine bone does not become a thin slab.
                    size[lengthAxis] = std::max(length, width * 0.5f);
                    size[widthAxis] = width;
                    size[depthAxis] = width * TORSO_DEPTH;
                    box.size = size;
                    // Follows the length axis only; the tip's sideways offset is dropped because
                    // the box stays aligned with the bone's axes.
                    box.center = AxisVector(lengthAxis) * (localTip[lengthAxis] * 0.5f);
                    break;
                }
            }
        }
        // The hips have no parent part and so get no joint.
        if (plan.link != Link::None && parentBody && !object.FindComponent<Joint>()) {
            if (plan.link == Link::Cone) {
                auto& joint = object.Add<ConeTwistJoint>();
                joint.connectedBody = parentBody;
                joint.axis = AxisVector(lengthAxis);
                joint.swingSpan1 = joint.swingSpan2 = plan.swing;
                joint.twistSpan = plan.twist;
            } else {
                auto& joint = object.Add<HingeJoint>();
                joint.connectedBody = parentBody;
                // Knees and elbows fold about the body's side-to-side axis.
                joint.axis = AxisVector(DominantAxis(bone.InverseTransformDirection(transform().right()), lengthAxis));
                joint.useLimits = true;
                // The range is the same both ways: a swing of 100 allows -100 to 100 degrees.
                joint.lowerAngle = -plan.swing;
                joint.upperAngle = plan.swing;
            }
        }
        // Recorded under the bone's name so that later rows can find it as their parent.
        built[plan.bone] = &body;
        _parts.emplace_back(body);
    }
}

// Parts destroyed since Build are skipped through their Ref. The wake request makes sure a part
// that had gone to sleep responds to the change at the next step.
void Ragdoll::Activate(bool active) {
    _active = active;
    for (const Ref<PhysicsBody>& part : _parts) {
        if (PhysicsBody* body = part.Get()) {
            body->isKinematic = !active;
            body->WakeUp();
        }
    }
}

}  // namespace engine
