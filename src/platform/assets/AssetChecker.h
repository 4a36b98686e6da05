#pragma once
// Validates every asset under the assets folder for `splashrun --check-assets`:
// scenes and prefabs are built (without waking anything), other types are
// checked by the validator their module registers.
#include "platform/reflect/LoadContext.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AssetFile;
class Scene;

class AssetChecker {
public:
    using FileCheck = std::function<void(const AssetFile&, LoadContext&)>;
    using TreeCheck = std::function<void(std::vector<LoadProblem>&)>;
    using SceneCheck = std::function<void(const Scene&, LoadContext&)>;

    static bool RegisterType(const std::string& type, FileCheck check);
    // A check across files (e.g. "exactly one GameConfig").
    static bool RegisterTreeCheck(TreeCheck check);
    // A check of each scene once built, its references resolved (e.g. that the
    // result screen's buttons reach the level outcome).
    static bool RegisterSceneCheck(SceneCheck check);

    // Every problem found, as "file: json path: message" lines, in file order.
    static std::vector<std::string> CheckAll();
};

// Registers a record asset type whose fields load through its Reflect.
#define REGISTER_RECORD_ASSET(T)                                                                    \
    [[maybe_unused]] static const bool registeredAsset_##T = ::engine::AssetChecker::RegisterType(          \
        T::ASSET_TYPE, [](const AssetFile& file, LoadContext& ctx) {                                \
            T scratch;                                                                              \
            RecordInfo<T>().LoadFields(&scratch, file.data, ctx, "$", {"type"});                    \
        })

}  // namespace engine
