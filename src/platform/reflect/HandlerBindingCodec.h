#pragma once
// How a binding is authored: {"target": "Canvas/Shop", "component": "Shop",
// "handler": "Buy", "argument": 250}.
#include "platform/reflect/FieldCodec.h"
#include "platform/reflect/HandlerBinding.h"

namespace engine {

template <>
struct FieldCodec<HandlerBinding> {
    static void Load(HandlerBinding& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static nlohmann::json Save(const HandlerBinding& v);
    static void Copy(const HandlerBinding& from, HandlerBinding& to, const RemapTable& remap);
};

}  // namespace engine
