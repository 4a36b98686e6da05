#include "gameplay/BodyPartShape.h"
#include "gameplay/HumanoidBuilder.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetChecker.h"
#include "platform/assets/Assets.h"
#include "support/SceneFixture.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace splashrun;

namespace {

class HumanoidBuilderTest : public SceneFixture {
protected:
    HumanoidBuilderTest() {
        Assets::SetRoot(std::filesystem::path(SPLASHRUN_SOURCE_DIR) / "assets");
        AnimationLibrary::Clear();
    }
    static Transform* Bone(SceneObject& root, std::string_view name) {
        for (Transform* t : root.FindAllInDescendants<Transform>()) {
            if (t->sceneObject().name == name) return t;
        }
        return nullptr;
    }
};

TEST_F(HumanoidBuilderTest, ShippedClipsAndControllersReadWithoutProblems) {
    std::string all;
    for (const std::string& line : AssetChecker::CheckAll()) {
        if (line.starts_with("anim/")) all += line + "\n";
    }
    EXPECT_EQ(all, "");
    for (const char* name : {"PlayerAnimation", "EnemyAnimation"}) {
        const auto controller = AnimationLibrary::Controller(name);
        ASSERT_NE(controller, nullptr) << name;
        for (const AnimatorState& state : controller->states) EXPECT_NE(state.clip, nullptr) << name << " " << state.name;
    }
    const auto player = AnimationLibrary::Controller("PlayerAnimation");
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
        SceneObject& root = HumanoidBuilder::Build(scene, c.look);
        EXPECT_EQ(root.name, c.look.name);
        ASSERT_NE(root.FindComponent<Animator>(), nullptr);
        EXPECT_EQ(root.FindComponent<Animator>()->controller, c.look.controller);
        for (std::string_view name : HumanoidBuilder::BONE_NAMES) {
            Transform* bone = Bone(root, name);
            ASSERT_NE(bone, nullptr) << name;
            EXPECT_TRUE(bone->sceneObject().components().size() == 1) << name << " carries only its transform";
            Transform* visual = bone->Find("Visual");
            ASSERT_NE(visual, nullptr) << name;
            ASSERT_NE(visual->FindComponent<BodyPartShape>(), nullptr) << name;
        }
        const auto parts = root.FindAllInDescendants<BodyPartShape>();
        EXPECT_EQ(parts.size(), HumanoidBuilder::BONE_NAMES.size());
        float lowest = 1e9f, highest = -1e9f;
        for (BodyPartShape* part : parts) {
            const glm::vec4 colour = part->color.ToVec4();
            const int other = c.dominant == 0 ? 2 : 0;
            EXPECT_GT(colour[c.dominant], colour[other]) << part->transform().parent()->sceneObject().name;
            EXPECT_GT(colour[c.dominant], colour[1]) << part->transform().parent()->sceneObject().name;
            const float y = part->transform().position().y;
            lowest = std::min(lowest, y - part->size.y / 2);
            highest = std::max(highest, y + part->size.y / 2);
        }
        EXPECT_NEAR(lowest, 0.0f, 0.02f) << "feet on the ground";
        EXPECT_NEAR(highest, c.look.height, 0.05f);
        // The left side is -x for a figure facing +z.
        EXPECT_LT(Bone(root, "UpperArm.L")->position().x, 0.0f);
        EXPECT_GT(Bone(root, "UpperLeg.R")->position().x, 0.0f);
        HumanoidBuilder::Paint(root, HumanoidLook::DOWNED_COLOR);
        for (BodyPartShape* part : root.FindAllInDescendants<BodyPartShape>()) {
            EXPECT_EQ(part->color, HumanoidLook::DOWNED_COLOR);
        }
    }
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
        spine.SetLocalRotation(aim);  // aiming writes the spine in Update
        Frames(1);
        smallest = std::min(smallest, std::abs(glm::dot(leg.localRotation(), glm::quat(1, 0, 0, 0))));
    }
    EXPECT_EQ(animator.currentStateName(), "Run");
    EXPECT_LT(smallest, std::cos(glm::radians(25.0f) / 2)) << "the legs swing while running";
    EXPECT_NEAR(std::abs(glm::dot(spine.localRotation(), aim)), 1.0f, 1e-6f) << "no player clip moves the spine";

    animator.SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Jump");
    Frames(60);
    EXPECT_EQ(animator.currentStateName(), "Run");

    animator.SetTrigger("Die");
    Frames(90);
    EXPECT_EQ(animator.currentStateName(), "Die");
    EXPECT_LT(hips.position().y, 0.3f) << "lying on the ground";

    animator.Rebind();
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
    animator.SetBool("Run", false);
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Punch");
    Frames(60);
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

}  // namespace
