#pragma once
// Copies a configuration variant over GameConfig by walking the reflected
// fields: each section "XVarient" of the variant lands on GameConfig's
// section "X" ("LevelsVarient" on "Levels"), every field onto the field of
// the same name. A variant field GameConfig has no place for is a problem
// reported in `ctx`; the rest still lands.
namespace engine {
class LoadContext;
}

namespace splashrun {
using namespace engine;

class GameConfig;
struct GameConfigVar;

class VariantOverwrite {
public:
    static constexpr const char* SECTION_SUFFIX = "Varient";

    static void Apply(const GameConfigVar& variant, GameConfig& config, LoadContext& ctx);
};

}  // namespace splashrun
