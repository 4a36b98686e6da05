/*
 * Builds the player and enemy figures from their looks and checks them as a tree of named bones,
 * as geometry that stands on the ground and stays joined when bent, and as a body moved by its
 * animation controller. Bones are looked up by object name, and sizes, colours and positions are
 * read from the parts below them, so the names themselves are under test. Shape is measured
 * straight after the build or with the Animator switched off, because a running clip writes the
 * bones. The animation tests instead set parameters, step frames, and then read the state name and
 * bone transforms back.
 */
#include "gameplay/BodyPartShape.h"
#include "gameplay/HumanoidBuilder.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PrefabLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "support/SceneFixture.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace splashrun;

namespace {

class HumanoidBuilderTest : public SceneFixture {
protected:
    // The asset root points at the source tree and the animation library is emptied before each
    // test, so clips and controllers come from the shipped files and not from what an earlier test
    // loaded.
    HumanoidBuilderTest() {
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
        AnimationLibrary::Clear();
    }
    // Returns the first object whose name matches exactly, or null. That suits bones, whose names
    // are unique in a figure. Features such as "Foot" occur twice, so the tests reach them with
    // Find below a particular bone. Most callers dereference the result at once; only the skeleton
    // test checks it first.
    static Transform* Bone(SceneObject& root, std::string_view name) {
        for (Transform* t : root.FindAllInDescendants<Transform>()) {
            if (t->sceneObject().name == name) return t;
        }
        return nullptr;
    }
};

TEST_F(HumanoidBuilderTest, ShippedClipsAndControllersReadWithoutProblems) {
    std::string all;
    // Problems in other asset folders are ignored here. The remaining lines are joined into one
    // string so that a failure prints all of them together.
    for (const std::string& line : AssetChecker::CheckAll()) {
        if (line.starts_with("anim/")) all += line + "\n";
    }
    EXPECT_EQ(all, "");
    for (const char* name : {"PlayerAnimation", "EnemyAnimation"}) {
        const auto controller = AnimationLibrary::Controller(name);
        // Must be an ASSERT: the loop on the next line goes through the controller's states.
        ASSERT_NE(controller, nullptr) << name;
        for (const AnimatorState& state : controller->states) EXPECT_NE(state.clip, nullptr) << name << " " << state.name;
    }
    const auto player = AnimationLibrary::Controller("PlayerAnimation");
    // The kinds have to agree with how the parameters are driven: Run is held on and off with
    // SetBool, while Die, Jump and Punch are fired with SetTrigger.
    EXPECT_EQ(player->parameters[player->FindParameter("Run")].kind, AnimatorParameter::Kind::Bool);
    EXPECT_EQ(player->parameters[player->FindParameter("Die")].kind, AnimatorParameter::Kind::Trigger);
    EXPECT_EQ(player->parameters[player->FindParameter("Jump")].kind, AnimatorParameter::Kind::Trigger);
    const auto enemy = AnimationLibrary::Controller("EnemyAnimation");
    EXPECT_EQ(enemy->parameters[enemy->FindParameter("Run")].kind, AnimatorParameter::Kind::Bool);
    EXPECT_EQ(enemy->parameters[enemy->FindParameter("Punch")].kind, AnimatorParameter::Kind::Trigger);
}

TEST_F(HumanoidBuilderTest, BuildsANamedSkeletonStandingOnTheGroundWithColouredParts) {
    struct Case {
        HumanoidLook look;
        int dominant;  // colour channel that must lead on every part: 0 red, 2 blue
    };
    for (const Case& c : {Case{HumanoidLook::Player(), 2}, Case{HumanoidLook::Enemy(), 0}}) {
        // Both figures are built in the same scene, so every lookup below starts from this
        // figure's root and not from the scene.
        SceneObject& root = HumanoidBuilder::Build(scene, c.look);
        EXPECT_EQ(root.name, c.look.name);
        ASSERT_NE(root.FindComponent<Animator>(), nullptr);
        EXPECT_EQ(root.FindComponent<Animator>()->controller, c.look.controller);
        for (std::string_view name : HumanoidBuilder::BONE_NAMES) {
            Transform* bone = Bone(root, name);
            ASSERT_NE(bone, nullptr) << name;
            // A bone is a bare pivot. What is drawn sits on a child called "Visual", so a part can
            // be sized and placed without affecting the bones further down.
            EXPECT_TRUE(bone->sceneObject().components().size() == 1) << name << " carries only its transform";
            Transform* visual = bone->Find("Visual");
            ASSERT_NE(visual, nullptr) << name;
            ASSERT_NE(visual->FindComponent<BodyPartShape>(), nullptr) << name;
        }
        std::vector<BodyPartShape*> parts;
        for (BodyPartShape* part : root.FindAllInDescendants<BodyPartShape>()) {
            // Hands and feet carry a BodyPartShape as well. Keeping only the parts with the
            // visual's name leaves one for each bone, which is what the count below relies on.
            if (part->sceneObject().name == HumanoidBuilder::VISUAL) parts.push_back(part);
        }
        EXPECT_EQ(parts.size(), HumanoidBuilder::BONE_NAMES.size());
        // Start values far outside any figure, so the first part replaces both.
        float lowest = 1e9f, highest = -1e9f;
        for (BodyPartShape* part : parts) {
            const glm::vec4 colour = part->color.ToVec4();
            // The leading channel is compared with the other end of red and blue here and with
            // green below. For a dominant 2 that means blue over red, then blue over green.
            const int other = c.dominant == 0 ? 2 : 0;
            EXPECT_GT(colour[c.dominant], colour[other]) << part->transform().parent()->sceneObject().name;
            EXPECT_GT(colour[c.dominant], colour[1]) << part->transform().parent()->sceneObject().name;
            const float y = part->transform().position().y;
            // Half of size.y is taken straight up and down from the centre, ignoring rotation, so
            // this holds only for the upright pose as built.
            lowest = std::min(lowest, y - part->size.y / 2);
            highest = std::max(highest, y + part->size.y / 2);
        }
        EXPECT_NEAR(lowest, 0.0f, 0.02f) << "feet on the ground";
        // Features such as horns are not in the list, so the look's height is that of the body
        // parts alone.
        EXPECT_NEAR(highest, c.look.height, 0.05f);
        // The left side is -x for a figure facing +z.
        EXPECT_LT(Bone(root, "UpperArm.L")->position().x, 0.0f);
        EXPECT_GT(Bone(root, "UpperLeg.R")->position().x, 0.0f);
        // Paint must reach the features too, so this loop takes every BodyPartShape and not just
        // the visuals collected above.
        HumanoidBuilder::Paint(root, HumanoidLook::DOWNED_COLOR);
        for (BodyPartShape* part : root.FindAllInDescendants<BodyPartShape>()) {
            EXPECT_EQ(part->color, HumanoidLook::DOWNED_COLOR);
        }
    }
}

// A limb's capsule in world space: the segment between its cap centres and its radius.
struct Limb {
    glm::vec3 a, b;
    float radius;
};
// The part's up axis runs along the limb. A size of 0.2 by 0.4 gives cap centres 0.2 either side
// of the middle and a radius of 0.1. The bone must have a visual child with a BodyPartShape, since
// neither lookup is checked.
Limb LimbOf(Transform& bone) {
    const BodyPartShape& part = *bone.Find(HumanoidBuilder::VISUAL)->FindComponent<BodyPartShape>();
    const glm::vec3 centre = part.transform().position();
    const glm::vec3 axis = glm::normalize(part.transform().up()) * (part.size.y * 0.5f);
    return {centre - axis, centre + axis, part.size.x * 0.5f};
}
// Projects p onto the line through a and b, then clamps so that points past an end measure to that
// end. With a at the origin, b at (0, 2, 0) and p at (1, 3, 0), t is 6 / 4 = 1.5, clamped to 1,
// and the distance is about 1.41. The ends must differ, or the division is 0 / 0.
float DistanceToSegment(glm::vec3 p, const Limb& limb) {
    const glm::vec3 ab = limb.b - limb.a;
    const float t = glm::clamp(glm::dot(p - limb.a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, limb.a + ab * t);
}

TEST_F(HumanoidBuilderTest, LimbsOverlapAtTheirJointsHoweverFarTheyBend) {
    PrefabLibrary::Clear();
    // Figures built directly and figures spawned from prefabs go through the same checks, so a
    // prefab that holds its own copy of the body cannot drift apart from the builder unnoticed.
    std::vector<SceneObject*> figures = {&HumanoidBuilder::Build(scene, HumanoidLook::Player()),
                                         &HumanoidBuilder::Build(scene, HumanoidLook::Enemy())};
    for (const char* prefab : {"Enemy", "ChasingEnemy"}) figures.push_back(&scene.Spawn(*PrefabLibrary::Get(prefab)));
    Frames(1);
    const std::pair<const char*, const char*> joints[] = {
        {"UpperLeg.L", "LowerLeg.L"}, {"UpperLeg.R", "LowerLeg.R"}, {"UpperArm.L", "LowerArm.L"}, {"UpperArm.R", "LowerArm.R"}};
    for (SceneObject* figure : figures) {
        figure->FindComponent<Animator>()->SetEnabled(false);  // the test bends the limbs itself
        for (const auto& [upper, lower] : joints) {
            Transform& child = *Bone(*figure, lower);
            // Straight, half bent and past a right angle.
            for (float bend : {0.0f, 45.0f, 100.0f}) {
                SCOPED_TRACE(figure->name + " " + lower + " bent " + std::to_string(bend));
                child.SetLocalRotation(EulerToQuat({bend, 0, 0}));
                // The joint is the lower bone's own origin. Bending turns the lower part about
                // this point, so the point stays put while the part swings around it.
                const glm::vec3 joint = child.position();
                const Limb parent = LimbOf(*Bone(*figure, upper)), limb = LimbOf(child);
                // The joint is inside both parts, so their round ends fill the bend.
                EXPECT_LT(DistanceToSegment(joint, parent), parent.radius * 0.5f);
                EXPECT_LT(DistanceToSegment(joint, limb), limb.radius * 0.5f);
            }
        }
    }
}

TEST_F(HumanoidBuilderTest, RunnerAndBruteDifferInOutlineAndBothHaveFacesHandsAndFeet) {
    SceneObject& runner = HumanoidBuilder::Build(scene, HumanoidLook::Player());
    SceneObject& brute = HumanoidBuilder::Build(scene, HumanoidLook::Enemy());
    // Counts exact names over the whole tree, so a pair such as two eyes gives 2 wherever the eyes
    // hang.
    auto count = [](SceneObject& root, std::string_view name) {
        int n = 0;
        for (Transform* t : root.FindAllInDescendants<Transform>()) n += t->sceneObject().name == name ? 1 : 0;
        return n;
    };
    for (SceneObject* figure : {&runner, &brute}) {
        EXPECT_EQ(count(*figure, "Eye"), 2) << figure->name;
        EXPECT_EQ(count(*figure, "Pupil"), 2) << figure->name;
        EXPECT_EQ(count(*figure, "Hand"), 2) << figure->name;
        EXPECT_EQ(count(*figure, "Foot"), 2) << figure->name;
        EXPECT_EQ(count(*figure, "Neck"), 1) << figure->name;
        // The feet stand on the ground, in front of the ankles.
        const Transform& foot = *Bone(*figure, "LowerLeg.L")->Find("Foot");
        EXPECT_NEAR(foot.position().y - foot.FindComponent<BodyPartShape>()->size.y * 0.5f, 0.0f, 0.02f);
    }
    EXPECT_EQ(count(runner, "Cap"), 1);
    EXPECT_EQ(count(runner, "Horn"), 0);
    EXPECT_EQ(count(brute, "Horn"), 2);
    EXPECT_EQ(count(brute, "Brow"), 2);
    const auto width = [&](SceneObject& figure, const char* bone) {
        return Bone(figure, bone)->Find(HumanoidBuilder::VISUAL)->FindComponent<BodyPartShape>()->size.x;
    };
    // More than a tenth wider is required: against a runner's chest of 0.30 the brute's must
    // exceed 0.33.
    EXPECT_GT(width(brute, "Chest"), width(runner, "Chest") * 1.1f) << "a brute is broader";
    EXPECT_GT(width(brute, "UpperArm.L"), width(runner, "UpperArm.L") * 1.1f);

    // An outfit recolours the features with the body; a downed brute's eyes stay eyes.
    HumanoidLook green = HumanoidLook::Player();
    // Only the head's colour changes, and the hand is what gets checked: hands follow the head's
    // colour.
    green.headColor = {0.2f, 0.9f, 0.3f, 1.0f};
    HumanoidBuilder::Recolor(runner, green);
    EXPECT_EQ(Bone(runner, "LowerArm.R")->Find("Hand")->FindComponent<BodyPartShape>()->color, green.headColor);
    HumanoidBuilder::Paint(brute, HumanoidLook::DOWNED_COLOR);
    // The eye's colour is read from its MeshRenderer; Paint must leave it white although the body
    // around it changes.
    EXPECT_EQ(Bone(brute, "Head")->Find("Eye")->FindComponent<MeshRenderer>()->color, Color::White());
    HumanoidBuilder::ShowCap(runner, false);
    // The cap is switched off, not removed, so Find still has to return it.
    EXPECT_FALSE(Bone(runner, "Head")->Find("Cap")->sceneObject().IsActiveInTree());
}

TEST_F(HumanoidBuilderTest, PlayerRunsDiesAndComesBackOnRebindWhileTheSpineStaysWithTheAim) {
    SceneObject& player = HumanoidBuilder::Build(scene, HumanoidLook::Player());
    Animator& animator = *player.FindComponent<Animator>();
    Transform& spine = *Bone(player, "Spine");
    Transform& leg = *Bone(player, "UpperLeg.L");
    Transform& hips = *Bone(player, "Hips");
    Frames(2);
    EXPECT_EQ(animator.currentStateName(), "Idle");

    animator.SetBool("Run", true);
    const glm::quat aim = EulerToQuat({0, 25, 0});
    float smallest = 1.0f;
    for (int i = 0; i < 40; ++i) {
        // Written before the frame is stepped: a clip with a spine track would overwrite it during
        // the frame, and the comparison after the loop would fail.
        spine.SetLocalRotation(aim);  // aiming writes the spine in Update
        Frames(1);
        // The dot product with the identity rotation is the cosine of half the turn, so the
        // smallest value marks the widest swing. abs is needed because q and -q are the same
        // rotation. The limit below, cos(12.5 degrees), is about 0.976, so the leg must turn by
        // more than 25 degrees.
        smallest = std::min(smallest, std::abs(glm::dot(leg.localRotation(), glm::quat(1, 0, 0, 0))));
    }
    EXPECT_EQ(animator.currentStateName(), "Run");
    EXPECT_LT(smallest, std::cos(glm::radians(25.0f) / 2)) << "the legs swing while running";
    EXPECT_NEAR(std::abs(glm::dot(spine.localRotation(), aim)), 1.0f, 1e-6f) << "no player clip moves the spine";

    animator.SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Jump");
    Frames(60);
    // Run is still set, so the jump leads back to running and not to Idle.
    EXPECT_EQ(animator.currentStateName(), "Run");

    animator.SetTrigger("Die");
    Frames(90);
    // Run is still true here as well, yet the fallen pose must hold.
    EXPECT_EQ(animator.currentStateName(), "Die");
    EXPECT_LT(hips.position().y, 0.3f) << "lying on the ground";

    animator.Rebind();
    // Evaluating with zero time moves no clip forward, so the hip height below is that of the
    // starting pose.
    animator.Evaluate(0.0f);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_NEAR(hips.position().y, 0.95f, 1e-4f);
}

TEST_F(HumanoidBuilderTest, EnemyPunchesOnceAndGoesBackToStanding) {
    SceneObject& enemy = HumanoidBuilder::Build(scene, HumanoidLook::Enemy());
    Animator& animator = *enemy.FindComponent<Animator>();
    animator.SetBool("Run", true);
    Frames(10);
    EXPECT_EQ(animator.currentStateName(), "Run");
    animator.SetTrigger("Punch");
    // Run is cleared together with the trigger. The punch must still win over the way back to Idle
    // on the next frame, and once it ends nothing calls for running again.
    animator.SetBool("Run", false);
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Punch");
    Frames(60);
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

}  // namespace
