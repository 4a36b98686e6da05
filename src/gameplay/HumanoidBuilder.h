#pragma once
// Builds the game's low-poly characters in code: a root object (feet at its
// origin, facing +z) with an Animator, and below it the bones "Hips",
// "Spine", "Chest", "Head", "UpperArm.L/R", "LowerArm.L/R", "UpperLeg.L/R",
// "LowerLeg.L/R" (left is -x). Each bone has one child "Visual" carrying a
// BodyPartShape; bones themselves carry nothing, so the ragdoll can put its
// bodies on them by name. Features (neck, hands, feet, eyes and the style's
// cap or horns and brows) hang from the bones beside the visuals.
#include "gameplay/HumanoidLook.h"
#include "platform/math/Color.h"

#include <array>
#include <string_view>

namespace engine {
class SceneObject;
class Scene;
class Transform;
}  // namespace engine

namespace splashrun {
using namespace engine;


class HumanoidBuilder {
public:
    static constexpr std::array<std::string_view, 12> BONE_NAMES{
        "Hips",       "Spine",      "Chest",      "Head",       "UpperArm.L", "LowerArm.L",
        "UpperArm.R", "LowerArm.R", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"};

    static constexpr const char* VISUAL = "Visual";

    static SceneObject& Build(Scene& scene, const HumanoidLook& look, Transform* parent = nullptr);
    // Gives the skeleton below `root` the features of the look's style, in the look's
    // shades; `scale` is the figure's height over 1.8 m.
    static void AddFeatures(Scene& scene, SceneObject& root, const HumanoidLook& look, float scale = 1.0f);
    // The runner's cap comes off while a hat is worn.
    static void ShowCap(SceneObject& root, bool shown);
    // Gives every body part below `root` one colour (a downed enemy goes grey).
    static void Paint(SceneObject& root, Color color);
    // Gives each body part below `root` the look's shade of its bone (an outfit).
    static void Recolor(SceneObject& root, const HumanoidLook& look);
    // The look's colours as the skeleton's body parts below `root` show them now.
    static HumanoidLook ColorsOf(SceneObject& root);
};

}  // namespace splashrun
