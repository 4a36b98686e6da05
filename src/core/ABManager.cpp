/*
 * Assigns a configuration variant by weighted draw, remembers its index in the preferences and
 * copies the variant over the shared GameConfig. SettleVariant is the entry: it checks the
 * weights, then either reuses the stored index through SetGameConfigIndex or lets DrawAndApply
 * fill the slot table, pick a slot, apply and store. Both paths set gameConfigVarIndex first,
 * because GameConfigOverwrite takes the variant from it. The tree check at the end holds authored
 * scenes and prefabs to the same weight rule.
 */
#include "core/ABManager.h"

#include "core/AssetRefCodec.h"
#include "core/GameConfig.h"
#include "core/VariantOverwrite.h"
#include "platform/assets/AssetChecker.h"
#include "platform/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"

#include <algorithm>
#include <numeric>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(ABManager);

void ABManager::Reflect(Reflector<ABManager>& r) {
    r.Field("gameConfigVars", &ABManager::gameConfigVars);
    r.Field("dropChance", &ABManager::dropChance);
    r.Field("gameConfigVarIndex", &ABManager::gameConfigVarIndex);
    r.Field("isItEnabled", &ABManager::isItEnabled);
    r.Handler("ClearGameConfigSavedIndex", &ABManager::ClearGameConfigSavedIndex);
}

// Only the entries both lists have are summed: 2 variants with weights 50, 50, 20 give 100 and no
// problem, and the differing lengths are left to the callers to report. The sum is a long long so
// that large weights cannot overflow it.
std::string ABManager::WeightProblem(size_t variants, const std::vector<int>& weights) {
    const size_t count = std::min(variants, weights.size());
    if (count == 0) return "no variants (gameConfigVars and dropChance are empty)";
    long long sum = 0;
    for (size_t i = 0; i < count; ++i) {
        if (weights[i] < 0) return fmt::format("dropChance[{}] is {}: weights are 0 or more", i, weights[i]);
        sum += weights[i];
    }
    if (sum != TABLE_SLOTS) return fmt::format("the weights sum to {}, not {}", sum, TABLE_SLOTS);
    return {};
}

size_t ABManager::VariantCount() const { return std::min(gameConfigVars.size(), dropChance.size()); }

void ABManager::SettleVariant() {
    if (!isItEnabled) return;
    // The weights are checked before the stored index is looked at, so with unusable weights even
    // an earlier choice is not applied. The stored key stays as it is.
    const std::string problem = WeightProblem(gameConfigVars.size(), dropChance);
    if (!problem.empty()) {
        Log::Warning("ABManager: {}; playing the authored GameConfig without a variant", problem);
        return;
    }
    if (gameConfigVars.size() != dropChance.size())
        Log::Warning("ABManager: {} variants but {} weights; using the first {}", gameConfigVars.size(),
                     dropChance.size(), VariantCount());
    if (NeedToOverwrite()) return DrawAndApply();
    const int stored = GameConfigfSavedIndex();
    // A stored index can outlive the list it was drawn from: 3 is refused when two variants remain
    // (0..1). WeightProblem has already ruled out an empty list, so VariantCount() - 1 cannot wrap
    // in the message.
    if (stored < 0 || static_cast<size_t>(stored) >= VariantCount()) {
        Log::Warning("ABManager: the stored {} {} is not a variant (0..{}); drawing again", GAME_CONFIG_VARIANT,
                     stored, VariantCount() - 1);
        return DrawAndApply();
    }
    SetGameConfigIndex(stored);
}

void ABManager::DrawAndApply() {
    // The table must be filled before DefineGameConfigVar picks from it. Nothing is stored when
    // the pick fails, so the key stays absent and the next start draws again.
    InitGameConfigVar();
    if (!DefineGameConfigVar()) {
        Log::Warning("ABManager: the draw landed on an empty slot; playing the authored GameConfig without a variant");
        return;
    }
    GameConfigOverwrite();
    SetGameConfigfSavedIndex(gameConfigVarIndex);
}

void ABManager::SetGameConfigIndex(int value) {
    gameConfigVarIndex = value;
    GameConfigOverwrite();
    SetGameConfigfSavedIndex(gameConfigVarIndex);
}

int ABManager::GameConfigfSavedIndex() { return Preferences::GetInt(GAME_CONFIG_VARIANT); }

void ABManager::SetGameConfigfSavedIndex(int value) { Preferences::SetInt(GAME_CONFIG_VARIANT, value); }

// Values already copied into GameConfig stay for the rest of the run; only the key and the index
// are reset.
void ABManager::ClearGameConfigSavedIndex() {
    Preferences::DeleteKey(GAME_CONFIG_VARIANT);
    gameConfigVarIndex = 0;
}

bool ABManager::NeedToOverwrite() const { return !Preferences::HasKey(GAME_CONFIG_VARIANT); }

void ABManager::InitGameConfigVar() {
    // Clearing first keeps slots of an earlier draw from surviving in this one, and the resize
    // guarantees that every index from 0 to 99 exists.
    std::fill(allRandomVars.begin(), allRandomVars.end(), AssetRef<GameConfigVar>{});
    allRandomVars.resize(TABLE_SLOTS);
    // Weights over 100 stop at the last slot; weights under 100 leave empty slots.
    size_t slot = 0;
    // Weights 70 and 30 put variant 0 in slots 0..69 and variant 1 in slots 70..99.
    for (size_t i = 0; i < VariantCount(); ++i) {
        for (int w = 0; w < dropChance[i] && slot < allRandomVars.size(); ++w) allRandomVars[slot++] = gameConfigVars[i];
    }
    // Swapping only reorders the table, so a variant with 30 slots still holds 30 and keeps its
    // share of the draw.
    for (size_t i = 0; i < allRandomVars.size(); ++i)
        std::swap(allRandomVars[i], allRandomVars[static_cast<size_t>(Random::Range(0, TABLE_SLOTS))]);
}

// The table holds asset names, not positions, so the index is found by comparing the drawn name
// with the list. With variants A, B, A, a drawn A gives index 2. An empty name marks a slot that
// no variant filled.
bool ABManager::DefineGameConfigVar() {
    const AssetRef<GameConfigVar>& chosen = allRandomVars[static_cast<size_t>(Random::Range(0, TABLE_SLOTS))];
    if (chosen.name.empty()) return false;
    // The same asset listed twice is the later position.
    for (size_t i = VariantCount(); i-- > 0;) {
        if (gameConfigVars[i] == chosen) {
            gameConfigVarIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void ABManager::GameConfigOverwrite() {
    if (gameConfigVarIndex < 0 || static_cast<size_t>(gameConfigVarIndex) >= VariantCount()) {
        // The signed cast matters when there are no variants: the range then prints as 0..-1
        // instead of a wrapped, huge number.
        Log::Warning("ABManager: variant {} does not exist (0..{}); GameConfig stays as authored", gameConfigVarIndex,
                     static_cast<long long>(VariantCount()) - 1);
        return;
    }
    const AssetRef<GameConfigVar>& chosen = gameConfigVars[static_cast<size_t>(gameConfigVarIndex)];
    const GameConfigVar* variant = chosen.Get();
    GameConfig* config = GameConfig::Instance();
    // A variant asset that cannot be found has been logged by Get, and GameConfig stays untouched.
    if (!variant || !config) return;
    LoadContext ctx(chosen.name);
    VariantOverwrite::Apply(*variant, *config, ctx);
    for (const LoadProblem& problem : ctx.problems()) Log::Warning("ABManager: variant {}", problem.ToString());
    // The drop index counts round the variant's drops.
    RailsDropSettings& drops = config->RailsDropSettings;
    const int dropIndex = drops.railsDropIndex;
    const int dropCount = static_cast<int>(drops.railsDropObjects.size());
    // In C++ the remainder keeps the sign of the dividend, hence the second step: with 4 drops,
    // index -1 gives -1, then 3, and index 6 gives 2. An empty list is handled apart because a
    // remainder by 0 is undefined.
    const int wrapped = dropCount == 0 ? 0 : ((dropIndex % dropCount) + dropCount) % dropCount;
    if (wrapped != dropIndex)
        Log::Warning("ABManager: variant {} has railsDropIndex {} for {} drops; using {}", gameConfigVarIndex, dropIndex,
                     dropCount, wrapped);
    drops.railsDropIndex = wrapped;
}

namespace {
// Every ABManager authored in a scene or prefab must have weights a draw can use.
void CheckObjects(const AssetFile& file, const nlohmann::json& objects, const std::string& path,
                  std::vector<LoadProblem>& problems) {
    // The walk runs over raw JSON, so each shape is tested before it is entered, and a value of
    // the wrong shape is passed over.
    if (!objects.is_array()) return;
    for (size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::json& object = objects[i];
        const std::string at = JsonIndex(path, i);
        if (!object.is_object()) continue;
        if (object.contains("components") && object["components"].is_array()) {
            const nlohmann::json& components = object["components"];
            for (size_t c = 0; c < components.size(); ++c) {
                const nlohmann::json& component = components[c];
                // Compared, not read: a wrong-typed value is the field check's to report.
                if (!component.is_object() || !component.contains("type") || component["type"] != "ABManager") continue;
                // A disabled manager never draws, so its weights are not checked. A missing flag
                // counts as disabled, which is also the member's default.
                if (!component.contains("isItEnabled") || component["isItEnabled"] != true) continue;
                const std::string where = JsonIndex(JsonKey(at, "components"), c);
                const nlohmann::json variants = component.value("gameConfigVars", nlohmann::json::array());
                const nlohmann::json weightsJson = component.value("dropChance", nlohmann::json::array());
                std::vector<int> weights;
                // A weight that is not an integer counts as 0 rather than being dropped, so the
                // later weights stay in line with their variants.
                for (const auto& w : weightsJson) weights.push_back(w.is_number_integer() ? w.get<int>() : 0);
                // The lengths are checked apart from the sum, so one component can yield two
                // problems: 2 variants with weights 50, 30, 20 are reported for the count and
                // again because the first two sum to 80.
                if (variants.is_array() && variants.size() != weights.size())
                    problems.push_back({file.relative, JsonKey(where, "dropChance"),
                                        fmt::format("{} weights for {} variants: give one weight per variant",
                                                    weights.size(), variants.size())});
                const std::string problem = ABManager::WeightProblem(variants.is_array() ? variants.size() : 0, weights);
                if (!problem.empty())
                    problems.push_back({file.relative, JsonKey(where, "dropChance"),
                                        problem + " (weights are slots out of 100 and must sum to 100)"});
            }
        }
        // Children have the same layout as top-level objects, so the same function descends into
        // them with the path extended.
        if (object.contains("children")) CheckObjects(file, object["children"], JsonKey(at, "children"), problems);
    }
}

// Initialising this constant is what registers the check; its value is not used.
const bool weightsChecked = AssetChecker::RegisterTreeCheck([](std::vector<LoadProblem>& problems) {
    for (const char* type : {"Scene", "Prefab"}) {
        for (const AssetFile* file : Assets::OfType(type))
            if (file->data.contains("objects")) CheckObjects(*file, file->data["objects"], "$.objects", problems);
    }
});
}  // namespace

}  // namespace splashrun
