#pragma once
// How a built humanoid looks and moves: its name, height, the three shades of
// its flat colour, its figure and the animator controller asset it plays.
#include "platform/math/Color.h"
#include "platform/reflect/EnumNames.h"

#include <array>
#include <string>

namespace splashrun {
using namespace engine;

// Player and enemies differ in outline as well as colour: the runner wears a cap,
// an enemy is broader, with horns, fists and frowning brows.
enum class FigureStyle { Runner, Brute };

}  // namespace splashrun

template <>
struct engine::EnumNames<splashrun::FigureStyle> {
    static constexpr std::array names{"runner", "brute"};
};

namespace splashrun {

struct HumanoidLook {
    // Downed enemies turn this grey, whatever they were.
    static constexpr Color DOWNED_COLOR{0.55f, 0.55f, 0.57f, 1.0f};

    std::string name = "Humanoid";
    float height = 1.8f;               // metres, feet at the object's origin
    Color bodyColor = Color::White();  // hips to chest, upper arms
    Color limbColor = Color::Grey();   // legs
    Color headColor = Color::White();  // head and forearms
    std::string controller;            // AnimatorController asset name
    FigureStyle style = FigureStyle::Runner;

    static HumanoidLook Player() {
        return {"Player", 1.8f, {0.20f, 0.45f, 0.95f, 1}, {0.12f, 0.25f, 0.60f, 1}, {0.60f, 0.78f, 1.00f, 1},
                "PlayerAnimation", FigureStyle::Runner};
    }
    static HumanoidLook Enemy() {
        return {"Enemy", 1.8f, {0.90f, 0.18f, 0.18f, 1}, {0.55f, 0.10f, 0.10f, 1}, {1.00f, 0.60f, 0.55f, 1},
                "EnemyAnimation", FigureStyle::Brute};
    }
};

}  // namespace splashrun
