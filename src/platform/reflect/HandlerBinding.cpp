/*
 * Turns calls authored in data into handler calls, and converts such bindings from and to JSON.
 * Load checks the component, handler and argument against the registered types right away, but
 * defers the question of whether the target has that component until LoadContext resolves its
 * references. Invoke looks the type, handler and component up again on each call, so a binding
 * stores names and object references and no pointers into the registry.
 */
#include "platform/reflect/HandlerBinding.h"

#include "platform/log/Log.h"
#include "platform/reflect/HandlerBindingCodec.h"
#include "platform/reflect/TypeRegistry.h"

namespace engine {

bool HandlerBinding::Invoke() const {
    SceneObject* object = target.Get();
    const TypeInfo* type = TypeRegistry::Find(component);
    // The argument takes part in the lookup as it does in Load, so handlers sharing a name resolve
    // to the same one here.
    const HandlerInfo* info = type ? type->FindHandler(handler, argument) : nullptr;
    if (!object || !info) {
        Log::Warning("A binding to {}.{} has no target any more", component, handler);
        return false;
    }
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component& c = *object->components()[i];
        // The first living match takes the call; a second component of the same type on the object
        // is not reached.
        if (c.IsAlive() && type->matches(c)) {
            info->invoke(type->ownerOf(c), HandlerCall{argument, objectArgument.Get()});
            return true;
        }
    }
    Log::Warning("A binding to {}.{}: object \"{}\" has no {}", component, handler, object->name, component);
    return false;
}

void FieldCodec<HandlerBinding>::Load(HandlerBinding& v, const nlohmann::json& j, LoadContext& ctx,
                                      const std::string& path) {
    if (!j.is_object()) return ctx.Error(path, "expected {\"target\", \"component\", \"handler\", \"argument\"}");
    for (const char* key : {"target", "component", "handler"}) {
        // Tested before the reads below, because operator[] on a const JSON object must not be
        // given a missing key.
        if (!j.contains(key) || !j[key].is_string()) return ctx.Error(JsonKey(path, key), "expected a text");
    }
    v.component = j["component"].get<std::string>();
    v.handler = j["handler"].get<std::string>();
    // A missing argument becomes JSON null, so leaving the key out and writing null mean the same.
    const nlohmann::json authored = j.contains("argument") ? j["argument"] : nlohmann::json();
    v.argument = HandlerValueFromJson(authored);
    const TypeInfo* type = TypeRegistry::Find(v.component);
    if (!type) return ctx.Error(JsonKey(path, "component"), "unknown component type \"" + v.component + "\"");
    // Null here means that no handler has this name. If only the argument is unsuitable, a handler
    // still comes back and the next check says what it expects.
    const HandlerInfo* handler = type->FindHandler(v.handler, v.argument);
    if (!handler) return ctx.Error(JsonKey(path, "handler"), v.component + " has no handler \"" + v.handler + "\"");
    if (auto problem = CheckHandlerArgument(*handler, v.argument))
        return ctx.Error(JsonKey(path, "argument"), v.component + "." + v.handler + " " + *problem);
    FieldCodec<Ref<SceneObject>>::Load(v.target, j["target"], ctx, JsonKey(path, "target"));
    // The callback keeps v by reference, so the binding must stay at its address until
    // ResolveReferences has run.
    ctx.DeferReference(JsonKey(path, "target"), j["target"].get<std::string>(),
                       [type, &v](SceneObject* target, LoadContext& c, const std::string& p) {
                           for (const auto& component : target->components()) {
                               if (type->matches(*component)) return;
                           }
                           c.Error(p, "object \"" + target->name + "\" has no " + v.component);
                       });
    // The path also stays in v.argument as text, which Invoke needs to find the Object handler
    // again.
    if (handler->argument == HandlerArg::Object)
        FieldCodec<Ref<SceneObject>>::Load(v.objectArgument, authored, ctx, JsonKey(path, "argument"));
}

nlohmann::json FieldCodec<HandlerBinding>::Save(const HandlerBinding& v) {
    // An object argument is written like any reference, so it names the same
    // object wherever the binding is written to.
    const nlohmann::json argument =
        v.objectArgument ? FieldCodec<Ref<SceneObject>>::Save(v.objectArgument) : HandlerValueToJson(v.argument);
    return {{"target", FieldCodec<Ref<SceneObject>>::Save(v.target)},
            {"component", v.component},
            {"handler", v.handler},
            {"argument", argument}};
}

void FieldCodec<HandlerBinding>::Copy(const HandlerBinding& from, HandlerBinding& to, const RemapTable& remap) {
    FieldCodec<Ref<SceneObject>>::Copy(from.target, to.target, remap);
    FieldCodec<Ref<SceneObject>>::Copy(from.objectArgument, to.objectArgument, remap);
    to.component = from.component;
    to.handler = from.handler;
    to.argument = from.argument;
}

}  // namespace engine
