/*
 * Turns two constant tables into a figure: SKELETON gives the joints with one visual each,
 * FEATURES the pieces hung on them. Build creates the skeleton first and then calls AddFeatures,
 * which finds the bones by name and so also works on a skeleton made elsewhere. The recolouring
 * methods keep no record of what was built; they recognise parts by object and parent names, so
 * the names in the tables are lookup keys. Table measures are for a 1.8 m figure and are
 * multiplied by the scale on use.
 */
#include "gameplay/HumanoidBuilder.h"

#include "gameplay/BodyPartShape.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scene.h"

#include <map>
#include <string>

namespace splashrun {
using namespace engine;

namespace {

// Picks which colour of the look a part takes. Fixed has no colour in the look; such a feature
// brings its own.
enum class Shade { Body, Limb, Head, Fixed };

struct BoneSpec {
    const char* name;
    const char* parent;  // nullptr: the root
    // Offsets add up along the chain: the hips are at 0.95, an upper leg joint at 0.95 - 0.05 =
    // 0.90 and the knee at 0.90 - 0.45 = 0.45. The lower leg's visual is centred 0.225 below that,
    // which puts the feet at the root's origin.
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
// The height both tables are written for; changing it alone would resize every built figure.
constexpr float BASE_HEIGHT = 1.8f;
// A brute's torso and arms are this much broader than the runner's.
constexpr float BRUTE_BULK = 1.15f;
// Beyond these distances from the camera a feature is a pixel or two: not drawn.
constexpr float FACE_DISTANCE = 16.0f;
// Both distances are multiplied by the figure's scale, so a figure twice as tall keeps its
// features twice as far.
constexpr float FEATURE_DISTANCE = 22.0f;

enum class Piece { Capsule, Box, Sphere, Cone };
// Styles are separate bits, so one row can serve several: BOTH is 3, and 3 & BRUTE is 2, which is
// not zero.
constexpr int RUNNER = 1, BRUTE = 2, BOTH = RUNNER | BRUTE;

// What makes a figure a character: neck, hands, feet, a face and the style's outline.
// Painted pieces take a shade of the look (and go grey with the body); fixed ones keep
// their colour (eyes stay eyes on a downed enemy).
struct FeatureSpec {
    // Not unique: "Hand" appears in four rows. Name and bone together still leave a runner row and
    // a brute row, which must share a shade because PaintedFeatureOf returns the first match.
    const char* name;
    const char* bone;
    Piece piece;
    glm::vec3 position;  // from the bone's joint, for a 1.8 m figure
    glm::vec3 rotation;  // degrees
    glm::vec3 size;
    Shade shade;
    // Read only when shade is Fixed; painted rows put UNUSED here.
    Color fixed;
    int styles;
};
constexpr Color EYE_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color PUPIL{0.06f, 0.06f, 0.1f, 1.0f};
constexpr Color BROW{0.22f, 0.04f, 0.04f, 1.0f};
constexpr Color HORN{1.0f, 0.92f, 0.7f, 1.0f};
constexpr Color UNUSED{};

constexpr FeatureSpec FEATURES[] = {
    {"Neck", "Head", Piece::Capsule, {0, 0, 0}, {0, 0, 0}, {0.09f, 0.08f, 0.09f}, Shade::Head, UNUSED, BOTH},
    {"Hand", "LowerArm.L", Piece::Sphere, {0, -0.29f, 0}, {0, 0, 0}, {0.11f, 0.11f, 0.11f}, Shade::Head, UNUSED, RUNNER},
    {"Hand", "LowerArm.R", Piece::Sphere, {0, -0.29f, 0}, {0, 0, 0}, {0.11f, 0.11f, 0.11f}, Shade::Head, UNUSED, RUNNER},
    {"Hand", "LowerArm.L", Piece::Sphere, {0, -0.3f, 0}, {0, 0, 0}, {0.15f, 0.14f, 0.15f}, Shade::Head, UNUSED, BRUTE},
    {"Hand", "LowerArm.R", Piece::Sphere, {0, -0.3f, 0}, {0, 0, 0}, {0.15f, 0.14f, 0.15f}, Shade::Head, UNUSED, BRUTE},
    {"Foot", "LowerLeg.L", Piece::Sphere, {0, -0.41f, 0.045f}, {0, 0, 0}, {0.12f, 0.09f, 0.22f}, Shade::Limb, UNUSED, BOTH},
    {"Foot", "LowerLeg.R", Piece::Sphere, {0, -0.41f, 0.045f}, {0, 0, 0}, {0.12f, 0.09f, 0.22f}, Shade::Limb, UNUSED, BOTH},
    {"Eye", "Head", Piece::Sphere, {-0.048f, 0.15f, 0.094f}, {0, 0, 0}, {0.075f, 0.08f, 0.05f}, Shade::Fixed, EYE_WHITE, BOTH},
    {"Eye", "Head", Piece::Sphere, {0.048f, 0.15f, 0.094f}, {0, 0, 0}, {0.075f, 0.08f, 0.05f}, Shade::Fixed, EYE_WHITE, BOTH},
    {"Pupil", "Head", Piece::Sphere, {-0.046f, 0.148f, 0.117f}, {0, 0, 0}, {0.038f, 0.042f, 0.02f}, Shade::Fixed, PUPIL, BOTH},
    {"Pupil", "Head", Piece::Sphere, {0.046f, 0.148f, 0.117f}, {0, 0, 0}, {0.038f, 0.042f, 0.02f}, Shade::Fixed, PUPIL, BOTH},
    {"Brow", "Head", Piece::Box, {-0.05f, 0.195f, 0.104f}, {0, 0, -24}, {0.075f, 0.02f, 0.025f}, Shade::Fixed, BROW, BRUTE},
    {"Brow", "Head", Piece::Box, {0.05f, 0.195f, 0.104f}, {0, 0, 24}, {0.075f, 0.02f, 0.025f}, Shade::Fixed, BROW, BRUTE},
    {"Horn", "Head", Piece::Cone, {-0.075f, 0.24f, 0}, {0, 0, 28}, {0.055f, 0.12f, 0.055f}, Shade::Fixed, HORN, BRUTE},
    {"Horn", "Head", Piece::Cone, {0.075f, 0.24f, 0}, {0, 0, -28}, {0.055f, 0.12f, 0.055f}, Shade::Fixed, HORN, BRUTE},
    {"Cap", "Head", Piece::Sphere, {0, 0.185f, -0.005f}, {0, 0, 0}, {0.262f, 0.16f, 0.262f}, Shade::Body, UNUSED, RUNNER},
    {"Brim", "Head", Piece::Box, {0, 0.2f, 0.115f}, {-8, 0, 0}, {0.2f, 0.025f, 0.13f}, Shade::Body, UNUSED, RUNNER},
};

// Hips, head and legs keep the same size in both styles. The prefix tests cover the left and right
// arms alike.
bool Broadened(const std::string_view bone) {
    return bone == "Spine" || bone == "Chest" || bone.starts_with("UpperArm") || bone.starts_with("LowerArm");
}

// Searches depth first and returns the first match, or null. The starting transform itself is not
// tested.
Transform* FindBone(Transform& from, std::string_view name) {
    for (Transform* child : from.children()) {
        if (child->sceneObject().name == name) return child;
        if (Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

// The bone's body part (its "Visual" child), searched anywhere below `root`.
BodyPartShape* PartOf(SceneObject& root, const char* bone) {
    for (BodyPartShape* part : root.FindAllInDescendants<BodyPartShape>(true)) {
        const Transform* parent = part->transform().parent();
        // The name test keeps out features, which hang from the same bones and may carry a
        // BodyPartShape too.
        if (part->sceneObject().name == HumanoidBuilder::VISUAL && parent && parent->sceneObject().name == bone)
            return part;
    }
    return nullptr;
}

// Fixed falls back to the body colour only to give every case a result: the skeleton has no Fixed
// row, and the feature callers leave such rows out first.
Color ShadeOf(const HumanoidLook& look, Shade shade) {
    switch (shade) {
        case Shade::Body: return look.bodyColor;
        case Shade::Limb: return look.limbColor;
        case Shade::Head: return look.headColor;
        case Shade::Fixed: break;
    }
    return look.bodyColor;
}

// Serves painted features only. The cones are all Fixed and get their mesh from MeshOf, so the Box
// fallback for a cone is not reached by the present table.
BodyShape PartShape(Piece piece) {
    switch (piece) {
        case Piece::Capsule: return BodyShape::Capsule;
        case Piece::Sphere: return BodyShape::Sphere;
        case Piece::Box:
        case Piece::Cone: break;
    }
    return BodyShape::Box;
}

const char* MeshOf(Piece piece) {
    switch (piece) {
        case Piece::Capsule: return "Capsule";
        case Piece::Sphere: return "Sphere";
        case Piece::Cone: return "Cone";
        case Piece::Box: break;
    }
    return "RoundedBox";
}

int StyleBit(FigureStyle style) { return style == FigureStyle::Brute ? BRUTE : RUNNER; }

// The painted feature a body part below `root` is, by its name and bone; none for a
// skeleton part or a fixed-colour feature.
const FeatureSpec* PaintedFeatureOf(const BodyPartShape& part) {
    // Features are direct children of their bone, so one step up is enough to identify them.
    // Skeleton parts drop out because no feature is named "Visual".
    const Transform* bone = part.transform().parent();
    if (!bone) return nullptr;
    for (const FeatureSpec& feature : FEATURES) {
        if (feature.shade != Shade::Fixed && part.sceneObject().name == feature.name &&
            bone->sceneObject().name == feature.bone)
            return &feature;
    }
    return nullptr;
}

}  // namespace

SceneObject& HumanoidBuilder::Build(Scene& scene, const HumanoidLook& look, Transform* parent) {
    // The whole figure wakes at once, so the animator binds a finished skeleton.
    scene.SuspendLifecycle();
    SceneObject& root = scene.CreateObject(look.name, parent);
    // A 2.7 m figure has scale 1.5, which puts its hips at 0.95 * 1.5 = 1.425 m.
    const float scale = look.height / BASE_HEIGHT;
    std::map<std::string, Transform*> joints;
    for (const BoneSpec& boneSpec : SKELETON) {
        // A row placed before its parent's row would make at() throw, hence the order of the
        // table.
        Transform* under = boneSpec.parent ? joints.at(boneSpec.parent) : &root.transform();
        SceneObject& bone = scene.CreateObject(boneSpec.name, under);
        // Offsets and sizes are multiplied one by one and no joint is given a scale, since child
        // bones would inherit it.
        bone.transform().SetLocalPosition(boneSpec.position * scale);
        joints[boneSpec.name] = &bone.transform();

        SceneObject& visual = scene.CreateObject(VISUAL, &bone.transform());
        visual.transform().SetLocalPosition(boneSpec.centre * scale);
        BodyPartShape& part = visual.Add<BodyPartShape>();
        part.shape = boneSpec.shape;
        glm::vec3 size = boneSpec.size;
        // Widens x and z but not y: a brute's chest goes from 0.40 x 0.28 x 0.22 to 0.46 x 0.28 x
        // 0.253. The joints stay where they are, so both styles share one skeleton.
        if (look.style == FigureStyle::Brute && Broadened(boneSpec.name)) size *= glm::vec3(BRUTE_BULK, 1.0f, BRUTE_BULK);
        part.size = size * scale;
        part.color = ShadeOf(look, boneSpec.shade);
    }
    // Needs all bones in place, as it looks them up below the root by name.
    AddFeatures(scene, root, look, scale);
    root.Add<Animator>().controller = look.controller;
    scene.ResumeLifecycle();
    return root;
}

// Nothing here checks for pieces already present, so a second call on the same figure adds a
// second set. Build calls this within its own suspension, so the suspend and resume pairs nest and
// each must stay balanced.
void HumanoidBuilder::AddFeatures(Scene& scene, SceneObject& root, const HumanoidLook& look, float scale) {
    // Each piece wakes once its fields are set.
    scene.SuspendLifecycle();
    for (const FeatureSpec& feature : FEATURES) {
        if (!(feature.styles & StyleBit(look.style))) continue;
        Transform* bone = FindBone(root.transform(), feature.bone);
        // A skeleton without this bone just goes without the feature.
        if (!bone) continue;
        SceneObject& piece = scene.CreateObject(feature.name, bone);
        piece.transform().SetLocalPosition(feature.position * scale);
        piece.transform().SetLocalRotation(EulerToQuat(feature.rotation));
        // Fixed pieces get a plain MeshRenderer instead of a BodyPartShape. Paint and Recolor walk
        // BodyPartShape components only, and that is what keeps eyes and horns in their colours.
        if (feature.shade == Shade::Fixed) {
            MeshRenderer& renderer = piece.Add<MeshRenderer>();
            renderer.mesh = MeshOf(feature.piece);
            renderer.color = feature.fixed;
            renderer.floats["_Rim"] = 0.0f;
            renderer.drawDistance = FACE_DISTANCE * scale;
            // The size goes into the transform here, while a painted piece passes it to its
            // BodyPartShape. The piece has no children to inherit the scale.
            piece.transform().SetLocalScale(feature.size * scale);
            continue;
        }
        BodyPartShape& part = piece.Add<BodyPartShape>();
        part.shape = PartShape(feature.piece);
        part.size = feature.size * scale;
        part.color = ShadeOf(look, feature.shade);
        part.drawDistance = FEATURE_DISTANCE * scale;
    }
    scene.ResumeLifecycle();
}

// Works in two passes: skeleton parts take the shade of their bone's row, then painted features
// that of their own row. The neck, for example, is matched by name and gets the head colour.
void HumanoidBuilder::Recolor(SceneObject& root, const HumanoidLook& look) {
    for (const BoneSpec& boneSpec : SKELETON) {
        if (BodyPartShape* part = PartOf(root, boneSpec.name)) part->SetColor(ShadeOf(look, boneSpec.shade));
    }
    for (BodyPartShape* part : root.FindAllInDescendants<BodyPartShape>(true)) {
        if (const FeatureSpec* feature = PaintedFeatureOf(*part)) part->SetColor(ShadeOf(look, feature->shade));
    }
}

// Does nothing on a brute, which has neither piece, or on a figure without a "Head" bone.
void HumanoidBuilder::ShowCap(SceneObject& root, bool shown) {
    for (const char* name : {"Cap", "Brim"}) {
        if (Transform* head = FindBone(root.transform(), "Head")) {
            if (Transform* piece = head->Find(name)) piece->sceneObject().Activate(shown);
        }
    }
}

// Where several bones share a shade the last row wins: the head colour is read from LowerArm.R,
// the body colour from UpperArm.R and the limb colour from LowerLeg.R. Shades with no part found
// keep the defaults of HumanoidLook, as do name, height and style, so a caller that needs the
// style must set it.
HumanoidLook HumanoidBuilder::ColorsOf(SceneObject& root) {
    HumanoidLook look;
    for (const BoneSpec& boneSpec : SKELETON) {
        const BodyPartShape* part = PartOf(root, boneSpec.name);
        if (!part) continue;
        switch (boneSpec.shade) {
            case Shade::Body: look.bodyColor = part->color; break;
            case Shade::Limb: look.limbColor = part->color; break;
            case Shade::Head: look.headColor = part->color; break;
            case Shade::Fixed: break;
        }
    }
    return look;
}

// Overwrites the separate shades without storing them: ColorsOf returns this one colour
// afterwards, and bringing the shades back takes a Recolor with a look kept elsewhere.
void HumanoidBuilder::Paint(SceneObject& root, Color color) {
    for (BodyPartShape* part : root.FindAllInDescendants<BodyPartShape>(true)) part->SetColor(color);
}

}  // namespace splashrun
