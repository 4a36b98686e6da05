#pragma once
// A call authored in data: a handler of a component on a target object, with
// an optional argument. Buttons hold a list of these and run them in order.
#include "platform/reflect/FieldCodec.h"
#include "platform/scene/Ref.h"

#include <string>

namespace engine {

struct HandlerBinding {
    Ref<SceneObject> target;
    std::string component;
    std::string handler;
    nlohmann::json argument;
    Ref<SceneObject> objectArgument;

    // Runs the handler; false (and one warning line) when the target is gone
    // or no longer has the component.
    bool Invoke() const;
};

template <>
struct FieldCodec<HandlerBinding> {
    // {"target": "Canvas/Shop", "component": "Shop", "handler": "Buy", "argument": 250}
    static void Load(HandlerBinding& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static nlohmann::json Save(const HandlerBinding& v);
    static void Copy(const HandlerBinding& from, HandlerBinding& to, const RemapTable& remap);
};

}  // namespace engine
