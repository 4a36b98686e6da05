#pragma once
// Collects a type's fields and handlers by member pointer:
//   static void Reflect(Reflector<Shop>& r) {
//       r.Field("price", &Shop::price);
//       r.Handler("Buy", &Shop::Buy);
//   }
// The codecs of the engine's own field types come with it.
#include "platform/assets/PrefabRefCodec.h"
#include "platform/reflect/HandlerBindingCodec.h"
#include "platform/reflect/TypeInfo.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace engine {

template <typename T>
class Reflector {
public:
    explicit Reflector(TypeInfo& info) : _info(info) {}

    template <typename V, typename C>
        requires std::derived_from<T, C>
    Reflector& Field(const char* name, V C::*member, FieldTraits traits = {}) {
        V T::*field = static_cast<V T::*>(member);
        _info.fields.push_back(FieldInfo{
            name,
            traits,
            [field](void* owner, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
                FieldCodec<V>::Load(static_cast<T*>(owner)->*field, j, ctx, path);
            },
            [field](const void* owner) { return FieldCodec<V>::Save(static_cast<const T*>(owner)->*field); },
            [field](const void* from, void* to, const RemapTable& remap) {
                FieldCodec<V>::Copy(static_cast<const T*>(from)->*field, static_cast<T*>(to)->*field, remap);
            }});
        return *this;
    }

    template <typename C>
        requires std::derived_from<T, C>
    Reflector& Handler(const char* name, void (C::*method)()) {
        _info.handlers.push_back(HandlerInfo{name, HandlerArg::None, [method](void* owner, const HandlerCall&) {
                                                 (static_cast<T*>(owner)->*method)();
                                             }});
        return *this;
    }

    template <typename C, typename A>
        requires std::derived_from<T, C>
    Reflector& Handler(const char* name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        HandlerInfo handler{name, KindOf<Arg>(), nullptr};
        handler.invoke = [method](void* owner, const HandlerCall& call) {
            T* self = static_cast<T*>(owner);
            if constexpr (std::is_same_v<Arg, SceneObject*>) (self->*method)(call.object);
            else (self->*method)(HandlerValueAs<Arg>(call.value));
        };
        _info.handlers.push_back(std::move(handler));
        return *this;
    }

    // Adds the fields and handlers a reflected base class declares.
    template <typename Base>
        requires std::derived_from<T, Base>
    Reflector& Inherit() {
        TypeInfo base;
        Reflector<Base> baseReflector(base);
        Base::Reflect(baseReflector);
        for (FieldInfo& f : base.fields) {
            _info.fields.push_back(FieldInfo{
                f.name,
                f.traits,
                [load = f.load](void* o, const nlohmann::json& j, LoadContext& c, const std::string& p) {
                    load(static_cast<Base*>(static_cast<T*>(o)), j, c, p);
                },
                [save = f.save](const void* o) { return save(static_cast<const Base*>(static_cast<const T*>(o))); },
                [copy = f.copy](const void* from, void* to, const RemapTable& r) {
                    copy(static_cast<const Base*>(static_cast<const T*>(from)), static_cast<Base*>(static_cast<T*>(to)), r);
                }});
        }
        for (HandlerInfo& h : base.handlers) {
            _info.handlers.push_back(HandlerInfo{h.name, h.argument, [invoke = h.invoke](void* o, const HandlerCall& c) {
                                                     invoke(static_cast<Base*>(static_cast<T*>(o)), c);
                                                 }});
        }
        return *this;
    }

private:
    template <typename Arg>
    static constexpr HandlerArg KindOf() {
        if constexpr (std::is_same_v<Arg, bool>) return HandlerArg::Bool;
        else if constexpr (std::is_integral_v<Arg>) return HandlerArg::Int;
        else if constexpr (std::is_floating_point_v<Arg>) return HandlerArg::Float;
        else if constexpr (std::is_same_v<Arg, std::string>) return HandlerArg::Text;
        else if constexpr (std::is_same_v<Arg, SceneObject*>) return HandlerArg::Object;
        else static_assert(sizeof(Arg) == 0, "handler arguments are bool, a number, a text or SceneObject*");
    }
    TypeInfo& _info;
};

// Builds the description of a plain record type (configuration sections).
template <Reflected R>
const TypeInfo& RecordInfo() {
    static const TypeInfo info = [] {
        TypeInfo built;
        built.name = ReadableTypeName(typeid(R));
        built.type = typeid(R);
        Reflector<R> reflector(built);
        R::Reflect(reflector);
        return built;
    }();
    return info;
}

template <Reflected R>
void FieldCodec<R>::Load(R& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.Error(path, "expected an object");
    RecordInfo<R>().LoadFields(&v, j, ctx, path);
}

template <Reflected R>
nlohmann::json FieldCodec<R>::Save(const R& v) {
    return RecordInfo<R>().SaveFields(&v);
}

template <Reflected R>
void FieldCodec<R>::Copy(const R& from, R& to, const RemapTable& remap) {
    RecordInfo<R>().CopyFields(&from, &to, remap);
}

}  // namespace engine
