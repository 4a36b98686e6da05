#pragma once
// A prefab field is authored as the prefab's asset name.
#include "platform/assets/PrefabLibrary.h"
#include "platform/reflect/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<PrefabRef> {
    static void Load(PrefabRef& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static nlohmann::json Save(const PrefabRef& v) { return v.name; }
    static void Copy(const PrefabRef& from, PrefabRef& to, const RemapTable&) { to = from; }
};

}  // namespace engine
