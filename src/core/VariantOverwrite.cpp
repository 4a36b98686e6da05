#include "core/VariantOverwrite.h"

#include "core/GameConfig.h"
#include "core/GameConfigVar.h"
#include "platform/reflect/Reflector.h"

#include <cstring>
#include <string>

namespace splashrun {
using namespace engine;

void VariantOverwrite::Apply(const GameConfigVar& variant, GameConfig& config, LoadContext& ctx) {
    const TypeInfo& target = RecordInfo<GameConfig>();
    const size_t suffix = std::strlen(SECTION_SUFFIX);
    // The variant's fields as their authored values, loaded again into the
    // config's: the one description of each field serves both types.
    for (const FieldInfo& section : RecordInfo<GameConfigVar>().fields) {
        const std::string path = JsonKey("$", section.name);
        const bool named = section.name.size() > suffix &&
                           section.name.compare(section.name.size() - suffix, suffix, SECTION_SUFFIX) == 0;
        const FieldInfo* into = named ? target.FindField(section.name.substr(0, section.name.size() - suffix)) : nullptr;
        if (!into) {
            ctx.Error(path, "GameConfig has no section for it");
            continue;
        }
        const nlohmann::json values = section.save(&variant);
        if (!values.empty()) into->load(&config, values, ctx, path);
    }
}

}  // namespace splashrun
