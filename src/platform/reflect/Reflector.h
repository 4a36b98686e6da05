/*
 * Fills a TypeInfo with type-erased functions built from member pointers, so that data can load,
 * save, copy and call members of a type by name. Each stored function receives its owner as void*
 * and casts it back to T, so callers must pass the address of a T. A type's Reflect makes the
 * calls on a Reflector, which writes straight into the TypeInfo it was given. The record functions
 * at the end build such a description once per plain type and run its fields through it.
 */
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
    // Only a reference is kept, so the TypeInfo must outlive the Reflector.
    explicit Reflector(TypeInfo& info) : _info(info) {}

    template <typename V, typename C>
        requires std::derived_from<T, C>
    Reflector& Field(const char* name, V C::*member, FieldTraits traits = {}) {
        // For an inherited member, &Shop::price has the base class C in its type. Converting it to
        // a member of T lets the stored functions apply it to the T they cast the owner to.
        V T::*field = static_cast<V T::*>(member);
        _info.fields.push_back(FieldInfo{
            name,
            traits,
            [field, positive = traits.positive](void* owner, const nlohmann::json& j, LoadContext& ctx,
                                                const std::string& path) {
                // The count before loading shows whether the codec itself complained. A price of
                // "x" then gives only the codec's error, while a price of 0 loads without one and
                // gets "expected a number above 0".
                const size_t problems = ctx.problems().size();
                V& value = static_cast<T*>(owner)->*field;
                FieldCodec<V>::Load(value, j, ctx, path);
                if constexpr (std::is_arithmetic_v<V>) {
                    if (positive && ctx.problems().size() == problems && !(value > V{}))
                        ctx.Error(path, "expected a number above 0");
                }
            },
            [field](const void* owner) { return FieldCodec<V>::Save(static_cast<const T*>(owner)->*field); },
            [field](const void* from, void* to, const RemapTable& remap) {
                FieldCodec<V>::Copy(static_cast<const T*>(from)->*field, static_cast<T*>(to)->*field, remap);
            }});
        return *this;
    }

    // Adds what the type's authored values must satisfy beyond their types:
    // `problem` returns what is wrong, empty when all is well.
    template <typename C>
        requires std::derived_from<T, C>
    Reflector& Check(std::string (C::*problem)() const) {
        // A type has one check; calling this again replaces the earlier one.
        _info.check = [problem](const void* owner) { return (static_cast<const T*>(owner)->*problem)(); };
        return *this;
    }

    // An operation that returns something (whether it acted, say) serves as a
    // handler too; a binding drops the result.
    template <typename C, typename R>
        requires std::derived_from<T, C>
    Reflector& Handler(const char* name, R (C::*method)()) {
        _info.handlers.push_back(HandlerInfo{name, HandlerArg::None,
                                             [method](void* owner, const HandlerCall&) {
                                                 (static_cast<T*>(owner)->*method)();
                                             },
                                             nullptr});
        return *this;
    }

    // This overload accepts only methods that return void. The parameter may be a const reference:
    // for const std::string&, Arg is std::string.
    template <typename C, typename A>
        requires std::derived_from<T, C>
    Reflector& Handler(const char* name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        // The argument kind is settled at compile time from the parameter type and stored, so that
        // CheckHandlerArgument can judge an authored value without knowing that type.
        HandlerInfo handler{name, KindOf<Arg>(), nullptr, nullptr};
        handler.invoke = [method](void* owner, const HandlerCall& call) {
            T* self = static_cast<T*>(owner);
            if constexpr (std::is_same_v<Arg, SceneObject*>) {
                (self->*method)(call.object);
            } else if constexpr (KindOf<Arg>() == HandlerArg::Value) {
                // The value goes back to JSON and through the codec on every call. Problems end up
                // in a scratch context that is dropped, so reporting them depends on checkValue
                // having run at load.
                Arg value{};
                LoadContext scratch("argument");
                FieldCodec<Arg>::Load(value, HandlerValueToJson(call.value), scratch, "$");
                (self->*method)(value);
            } else {
                (self->*method)(HandlerValueAs<Arg>(call.value));
            }
        };
        if constexpr (KindOf<Arg>() == HandlerArg::Value) {
            // Does a trial load into a throwaway value with the same codec that invoke uses, so
            // both agree on what is acceptable. Only the first problem's message is passed on; its
            // "$" path would mean nothing to the caller.
            handler.checkValue = [](const HandlerValue& authored) -> std::optional<std::string> {
                Arg scratch{};
                LoadContext ctx("argument");
                FieldCodec<Arg>::Load(scratch, HandlerValueToJson(authored), ctx, "$");
                if (ctx.ok()) return std::nullopt;
                return ctx.problems().front().message;
            };
        }
        _info.handlers.push_back(std::move(handler));
        return *this;
    }

    // Adds the fields and handlers a reflected base class declares.
    template <typename Base>
        requires std::derived_from<T, Base>
    Reflector& Inherit() {
        // The base describes itself into a temporary TypeInfo, and each entry is then wrapped
        // before it joins this type's own. The wrapping is needed because the base's functions
        // cast void* straight to Base*, while the owner passed in is a T*. When Base is not at the
        // start of T the two addresses differ, so the owner goes through T* to Base* first.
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
            _info.handlers.push_back(HandlerInfo{h.name, h.argument,
                                                 [invoke = h.invoke](void* o, const HandlerCall& c) {
                                                     invoke(static_cast<Base*>(static_cast<T*>(o)), c);
                                                 },
                                                 h.checkValue});
        }
        return *this;
    }

private:
    template <typename Arg>
    static constexpr HandlerArg KindOf() {
        // bool has to be tested before the integral case, because std::is_integral_v<bool> is true
        // and flags would otherwise be taken as whole numbers.
        if constexpr (std::is_same_v<Arg, bool>) return HandlerArg::Bool;
        else if constexpr (std::is_integral_v<Arg>) return HandlerArg::Int;
        else if constexpr (std::is_floating_point_v<Arg>) return HandlerArg::Float;
        else if constexpr (std::is_same_v<Arg, std::string>) return HandlerArg::Text;
        else if constexpr (std::is_same_v<Arg, SceneObject*>) return HandlerArg::Object;
        else return HandlerArg::Value;  // any type with a FieldCodec
    }
    TypeInfo& _info;
};

// Builds the description of a plain record type (configuration sections).
template <Reflected R>
const TypeInfo& RecordInfo() {
    // Built on first use and kept until the program ends, so the returned reference can be held.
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

template <typename R>
void LoadRecord(R& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    // LoadFields walks the keys of j, which exist only on an object, so other JSON is turned away
    // first.
    if (!j.is_object()) return ctx.Error(path, "expected an object");
    RecordInfo<R>().LoadFields(&v, j, ctx, path);
}

template <typename R>
nlohmann::json SaveRecord(const R& v) {
    return RecordInfo<R>().SaveFields(&v);
}

template <typename R>
void CopyRecord(const R& from, R& to, const RemapTable& remap) {
    RecordInfo<R>().CopyFields(&from, &to, remap);
}

}  // namespace engine
