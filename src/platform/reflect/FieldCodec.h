/*
 * Picks, at compile time, the code that loads, saves and copies a field from the field's C++ type.
 * Containers and records recurse into the codecs of what they hold, and the path grows with each
 * step so an error names the exact element. Load reports problems to the LoadContext, and object
 * references are finished later through callbacks it holds. Copy takes a table from originals to
 * their clones, which matters only to references and is passed down through containers and records
 * to reach them.
 */
#pragma once
// How each field type is read from JSON, written back and copied into a
// clone. Add a specialisation here to let components author a new type.
#include "platform/math/Color.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/SaveContext.h"
#include "platform/reflect/TypeName.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

using RemapTable = std::unordered_map<const Object*, Object*>;

template <typename T> class Reflector;

// True for a type whose static Reflect accepts a Reflector of that type; such types use the record
// codec at the end.
template <typename T>
concept Reflected = requires(Reflector<T>& r) { T::Reflect(r); };

// True only for enums with an EnumNames specialisation in view. An enum without one has no codec
// here.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

// Declared but not defined, so a field of an unsupported type fails to compile. Enable gives the
// enable_if specialisations a place for their condition.
template <typename V, typename Enable = void>
struct FieldCodec;

// The JSON conversions of the plain values are compiled once, in
// ScalarCodecs.cpp: every reflected field calls them rather than expanding
// the JSON library's conversions in its own file. Each Load returns whether
// it read a value, having reported the problem when it did not.
bool LoadWholeNumber(long long& v, long long least, long long most, const nlohmann::json& j, LoadContext& ctx,
                     const std::string& path);
bool LoadNumber(double& v, double largest, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
void LoadNumbers(float* v, int count, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
bool LoadEnumIndex(size_t& index, const char* const* names, size_t count, const nlohmann::json& j, LoadContext& ctx,
                   const std::string& path);
// The three number overloads need an exact argument type: a plain int would be ambiguous between
// them, which is why the codecs cast before calling.
nlohmann::json NumberJson(long long v);
nlohmann::json NumberJson(unsigned long long v);
nlohmann::json NumberJson(double v);
nlohmann::json NumbersJson(const float* v, int count);
nlohmann::json TextJson(std::string_view v);

template <>
struct FieldCodec<bool> {
    static void Load(bool& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static nlohmann::json Save(const bool& v);
    static void Copy(const bool& from, bool& to, const RemapTable&) { to = from; }
};

// Covers the integer types of every width; bool counts as integral in C++ but has its own codec
// above.
template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void Load(V& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        long long wide = 0;
        // The type's own limits go along with the value, so a uint8_t field asks for 0 to 255. On
        // failure v is not assigned and keeps its earlier value.
        if (LoadWholeNumber(wide, static_cast<long long>(std::numeric_limits<V>::min()),
                            static_cast<long long>(std::numeric_limits<V>::max()), j, ctx, path))
            v = static_cast<V>(wide);
    }
    static nlohmann::json Save(const V& v) {
        // Unsigned values take their own overload, so a large 64-bit one is not turned negative by
        // a signed cast.
        if constexpr (std::is_signed_v<V>) return NumberJson(static_cast<long long>(v));
        else return NumberJson(static_cast<unsigned long long>(v));
    }
    static void Copy(const V& from, V& to, const RemapTable&) { to = from; }
};

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Load(V& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        double wide = 0.0;
        // The largest finite V is passed as the bound, since a double can hold values that a float
        // cannot.
        if (LoadNumber(wide, static_cast<double>(std::numeric_limits<V>::max()), j, ctx, path)) v = static_cast<V>(wide);
    }
    static nlohmann::json Save(const V& v) { return NumberJson(static_cast<double>(v)); }
    static void Copy(const V& from, V& to, const RemapTable&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(std::string& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static nlohmann::json Save(const std::string& v) { return TextJson(v); }
    static void Copy(const std::string& from, std::string& to, const RemapTable&) { to = from; }
};

template <>
struct FieldCodec<nlohmann::json> {
    // Takes the value as it stands, whatever its JSON type, so it reports no error.
    static void Load(nlohmann::json& v, const nlohmann::json& j, LoadContext&, const std::string&) { v = j; }
    static nlohmann::json Save(const nlohmann::json& v) { return v; }
    static void Copy(const nlohmann::json& from, nlohmann::json& to, const RemapTable&) { to = from; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Load(V& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        // The vector's components are handed over as N consecutive floats, which lets one compiled
        // function serve every vector size.
        LoadNumbers(glm::value_ptr(v), N, j, ctx, path);
    }
    static nlohmann::json Save(const V& v) { return NumbersJson(glm::value_ptr(v), N); }
    static void Copy(const V& from, V& to, const RemapTable&) { to = from; }
};

template <>
struct FieldCodec<Color> {
    // [r, g, b], [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static void Load(Color& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    // Saves four numbers even when the colour was authored as hex text or without an alpha.
    static nlohmann::json Save(const Color& v) { return {v.r, v.g, v.b, v.a}; }
    static void Copy(const Color& from, Color& to, const RemapTable&) { to = from; }
};

// An enum is stored as its name, and the name's position in the array is the enumerator's value.
// The enumerators must therefore run 0, 1, 2 and so on in the order of the names.
template <NamedEnum E>
struct FieldCodec<E> {
    static void Load(E& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        const auto& names = EnumNames<E>::names;
        size_t index = 0;
        if (LoadEnumIndex(index, names.data(), names.size(), j, ctx, path)) v = static_cast<E>(index);
    }
    // The value indexes the array unchecked, so it must be one of the named enumerators.
    static nlohmann::json Save(const E& v) { return TextJson(EnumNames<E>::names[static_cast<size_t>(v)]); }
    static void Copy(const E& from, E& to, const RemapTable&) { to = from; }
};

// A reference is authored as text naming a scene object, even when it points at a component; the
// component is then looked up on that object by type.
template <typename U>
struct FieldCodec<Ref<U>> {
    static void Load(Ref<U>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        // Null needs no lookup, so it clears the reference at once.
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) return ctx.Error(path, "expected an object path or #id");
        // The callback holds v by reference, so the field must stay at the same address until the
        // deferred references are resolved. Moving or resizing its owner before then would leave
        // the callback writing to a dead object.
        ctx.DeferReference(path, j.get<std::string>(), [&v](SceneObject* target, LoadContext& c, const std::string& p) {
            if constexpr (std::is_same_v<U, SceneObject>) {
                v = target;
            } else {
                U* component = target->FindComponent<U>();
                if (!component)
                    return c.Error(p, "object \"" + target->name + "\" has no " + ReadableTypeName(typeid(U)));
                v = component;
            }
        });
    }
    static nlohmann::json Save(const Ref<U>& v) {
        U* target = v.Get();
        if (!target) return nullptr;
        const SceneObject* object = nullptr;
        // A component is saved as the object that carries it; Load finds it again through
        // FindComponent.
        if constexpr (std::is_same_v<U, SceneObject>) object = target;
        else object = &target->sceneObject();
        // The id offered by the active save context is preferred; without a context or an id, the
        // object's name is written.
        if (const SaveContext* save = SaveContext::Current()) {
            if (auto id = save->ReferenceTo(*object)) return *id;
        }
        return object->name;
    }
    // A target found in the table is replaced by its clone; any other keeps pointing at the
    // original. If A and B are cloned together, A's reference to B becomes one to B's clone, while
    // a reference to an uncloned C still means C.
    static void Copy(const Ref<U>& from, Ref<U>& to, const RemapTable& remap) {
        U* target = from.Get();
        auto it = target ? remap.find(target) : remap.end();
        // The cast relies on the table pairing each object with a clone of the same type.
        to = it == remap.end() ? from : Ref<U>(static_cast<U*>(it->second));
    }
};

template <typename V>
struct FieldCodec<std::vector<V>> {
    static void Load(std::vector<V>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) return ctx.Error(path, "expected an array");
        // Resize first: deferred references keep the address of each element.
        v.clear();
        v.resize(j.size());
        // An element that fails to load keeps its default value and its place, and the rest still
        // load.
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<V>::Load(v[i], j[i], ctx, JsonIndex(path, i));
    }
    static nlohmann::json Save(const std::vector<V>& v) {
        // Starting from an explicit array makes an empty vector save as [] rather than null.
        nlohmann::json out = nlohmann::json::array();
        for (const V& item : v) out.push_back(FieldCodec<V>::Save(item));
        return out;
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const RemapTable& remap) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(from[i], to[i], remap);
    }
};

// Flags are packed, so they load one by one rather than through a reference.
template <>
struct FieldCodec<std::vector<bool>> {
    static void Load(std::vector<bool>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) return ctx.Error(path, "expected an array");
        // All flags start false, so an entry of the wrong type is reported and stays false while
        // the others load.
        v.assign(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_boolean()) ctx.Error(JsonIndex(path, i), "expected true or false");
            else v[i] = j[i].get<bool>();
        }
    }
    static nlohmann::json Save(const std::vector<bool>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const bool flag : v) out.push_back(flag);
        return out;
    }
    static void Copy(const std::vector<bool>& from, std::vector<bool>& to, const RemapTable&) { to = from; }
};

// A JSON object whose keys name the values, e.g. {"_WaterFill": 2}.
template <typename V>
struct FieldCodec<std::map<std::string, V>> {
    static void Load(std::map<std::string, V>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_object()) return ctx.Error(path, "expected an object of named values");
        v.clear();
        // Indexing v creates the entry before its value loads, so a key with a bad value is still
        // present, with a default. Map entries do not move as others are added, so deferred
        // references inside them stay valid.
        for (auto it = j.begin(); it != j.end(); ++it) FieldCodec<V>::Load(v[it.key()], *it, ctx, JsonKey(path, it.key()));
    }
    static nlohmann::json Save(const std::map<std::string, V>& v) {
        // As with vectors, an empty map saves as {} rather than null.
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : v) out[key] = FieldCodec<V>::Save(item);
        return out;
    }
    static void Copy(const std::map<std::string, V>& from, std::map<std::string, V>& to, const RemapTable& remap) {
        // Clearing first drops keys that the source does not have.
        to.clear();
        for (const auto& [key, item] : from) FieldCodec<V>::Copy(item, to[key], remap);
    }
};

// Defined in Reflector.h, where a record's description is built.
template <typename R> void LoadRecord(R& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
// These templates are only declared here so that the codec below can call them; code that uses it
// with a record also needs Reflector.h.
template <typename R> nlohmann::json SaveRecord(const R& v);
template <typename R> void CopyRecord(const R& from, R& to, const RemapTable& remap);

// The members are written in the class: some compilers reject them defined
// outside a constrained specialization.
template <Reflected R>
struct FieldCodec<R> {
    // A record may hold fields of any supported type, including other records, so nesting works by
    // coming back through FieldCodec.
    static void Load(R& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        LoadRecord(v, j, ctx, path);
    }
    static nlohmann::json Save(const R& v) { return SaveRecord(v); }
    static void Copy(const R& from, R& to, const RemapTable& remap) { CopyRecord(from, to, remap); }
};

}  // namespace engine
