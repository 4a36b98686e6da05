/*
 * The codec reads and checks an asset's name while a field loads, and Get turns that name into an
 * object on first use. Objects live in a cache per asset type, so a pointer from Get holds until
 * LocatorReset clears that cache.
 */
#pragma once
// Loading an asset-name field and the asset it names; included where such a
// field is reflected or read.
#include "core/AssetRef.h"
#include "platform/assets/Assets.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflector.h"

namespace splashrun {
using namespace engine;

template <typename T>
const T* AssetRef<T>::Get() const {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    // The slot is made before the lookup, so a missing asset is remembered as null and later calls
    // return without a second error. Map references survive insertions, so `slot` stays valid if
    // loading adds other names.
    std::unique_ptr<T>& slot = cache[name];
    const AssetFile* asset = name.empty() ? nullptr : Assets::Find(T::ASSET_TYPE, name);
    if (!asset) {
        Log::Error("No {} named \"{}\" (expected a .json asset with \"type\": \"{}\")", T::ASSET_TYPE, name,
                   T::ASSET_TYPE);
        return nullptr;
    }
    slot = std::make_unique<T>();
    LoadContext ctx(asset->relative);
    RecordInfo<T>().LoadFields(slot.get(), asset->data, ctx, "$", {"type"});
    for (const LoadProblem& problem : ctx.problems()) Log::Error("{}", problem.ToString());
    return slot.get();
}

}  // namespace splashrun

namespace engine {

template <typename T>
struct FieldCodec<splashrun::AssetRef<T>> {
    using AssetRef = splashrun::AssetRef<T>;
    static void Load(AssetRef& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_string()) return ctx.Error(path, fmt::format("expected the name of a {} asset", T::ASSET_TYPE));
        v.name = j.get<std::string>();
        // The name is kept even when no asset matches; Get then returns null.
        if (!Assets::Find(T::ASSET_TYPE, v.name)) ctx.Error(path, fmt::format("no {} named \"{}\"", T::ASSET_TYPE, v.name));
    }
    static nlohmann::json Save(const AssetRef& v) { return TextJson(v.name); }
    static void Copy(const AssetRef& from, AssetRef& to, const RemapTable&) { to = from; }
};

}  // namespace engine
