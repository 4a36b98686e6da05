#pragma once
// An item field is authored as the item asset's name, or null for none.
#include "core/ItemRef.h"
#include "platform/reflect/FieldCodec.h"

template <>
struct engine::FieldCodec<splashrun::ItemRef> {
    static void Load(splashrun::ItemRef& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static nlohmann::json Save(const splashrun::ItemRef& v) {
        return v.name.empty() ? nlohmann::json() : nlohmann::json(v.name);
    }
    static void Copy(const splashrun::ItemRef& from, splashrun::ItemRef& to, const RemapTable&) { to = from; }
};
