/*
 * Compiles a fixed table of named programs and finds them again for drawing. Build must succeed
 * before Get is called, as Get turns to the "Lit" program for a name it cannot find. Defaults
 * falls back the same way, so a program with no table of its own, such as "Sky", gets the values
 * of "Lit".
 */
#include "platform/render/ShaderLibrary.h"

#include "platform/render/ShaderSources.h"

#include <cassert>

namespace engine {

namespace {
struct Recipe {
    const char* name;
    const char* defines;
    const char* vertex;
    const char* fragment;
};
}  // namespace

bool ShaderLibrary::Build(std::string& error) {
    using namespace ShaderSources;
    const Recipe recipes[] = {
        {"Lit", "", MESH_VERTEX, LIT_FRAGMENT},
        {"Unlit", "#define UNLIT\n", MESH_VERTEX, LIT_FRAGMENT},
        {"WaterTank", "#define WATER_FILL\n", MESH_VERTEX, LIT_FRAGMENT},
        {"Water", "", WATER_VERTEX, WATER_FRAGMENT},
        {"Sky", "", SKY_VERTEX, SKY_FRAGMENT},
        {"Particle", "", PARTICLE_VERTEX, PARTICLE_FRAGMENT},
        {"Sprite", "", SCREEN_VERTEX, SPRITE_FRAGMENT},
        {"Text", "", SCREEN_VERTEX, TEXT_FRAGMENT},
    };
    for (const Recipe& r : recipes) {
        // The defines and curves go to the fragment stage only; ShaderProgram puts the #version
        // line ahead of both. On failure the programs built so far stay in the map.
        auto program = ShaderProgram::Create(r.name, r.vertex, std::string(r.defines) + COLOR_CURVES + r.fragment, error);
        if (!program) return false;
        _programs[r.name] = std::move(program);
    }
    const std::map<std::string, float> surface = {{"_Emission", 0.0f}, {"_Specular", 0.2f}, {"_Rim", 0.35f}};
    _defaults["Lit"] = surface;
    _defaults["Unlit"] = surface;
    auto tank = surface;
    // A fill of 2 draws the tank full: (2 + 2) * 0.25 = 1 puts the water level at _FillMax.
    tank.insert({{"_WaterFill", 2.0f}, {"_FillMin", -0.5f}, {"_FillMax", 0.5f}});
    _defaults["WaterTank"] = tank;
    return true;
}

const ShaderProgram& ShaderLibrary::Get(const std::string& name) const {
    auto it = _programs.find(name);
    if (it == _programs.end()) it = _programs.find("Lit");
    assert(it != _programs.end() && "ShaderLibrary::Build must succeed before drawing");
    return *it->second;
}

const std::map<std::string, float>& ShaderLibrary::Defaults(const std::string& name) const {
    // Static, so a reference to it outlives the call.
    static const std::map<std::string, float> NONE;
    auto it = _defaults.find(name);
    if (it == _defaults.end()) it = _defaults.find("Lit");
    return it == _defaults.end() ? NONE : it->second;
}

}  // namespace engine
