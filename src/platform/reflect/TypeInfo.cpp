/*
 * Works on the registered description of a type: finds fields and handlers by name, runs all
 * fields through their stored functions, and converts and checks handler arguments. Loading is
 * driven by the keys in the JSON, saving and copying by the registered fields.
 * HandlerValueFromJson turns an authored argument into a variant, CheckHandlerArgument compares
 * that with the kind a handler takes, and the lookup by argument uses this check to choose between
 * handlers of one name.
 */
#include "platform/reflect/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Data and messages name types as authored, without the code's namespaces.
    for (const std::string_view ns : {"engine::", "splashrun::"}) {
        // Erasing moves the rest of the text to position at, so the search resumes there.
        // "Ref<engine::SceneObject>" becomes "Ref<SceneObject>".
        for (size_t at = name.find(ns); at != std::string::npos; at = name.find(ns, at)) name.erase(at, ns.size());
    }
    return name;
}

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

const HandlerInfo* TypeInfo::FindHandler(const std::string& handlerName) const {
    auto it = std::find_if(handlers.begin(), handlers.end(), [&](const HandlerInfo& h) { return h.name == handlerName; });
    return it == handlers.end() ? nullptr : &*it;
}

const HandlerInfo* TypeInfo::FindHandler(const std::string& handlerName, const HandlerValue& argument) const {
    const HandlerInfo* first = nullptr;
    for (const HandlerInfo& h : handlers) {
        if (h.name != handlerName) continue;
        // The check returns a problem, so an empty result means the handler fits. With Select(int)
        // registered before Select(std::string), "sword" picks the second; true fits neither and
        // returns the first, whose check then gives the caller a message.
        if (!CheckHandlerArgument(h, argument)) return &h;
        if (!first) first = &h;
    }
    return first;
}

void TypeInfo::LoadFields(void* owner, const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                          std::initializer_list<const char*> skip, Definition definition) const {
    // Looks at the JSON and not at the owner, so a default already in the object does not satisfy
    // a required field. An override skips this, as it may author just the fields it changes.
    if (definition == Definition::Complete) {
        for (const FieldInfo& field : fields) {
            if (!field.traits.required) continue;
            const auto it = j.find(field.name);
            if (it == j.end() || it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty()))
                ctx.Error(JsonKey(path, field.name), name + " needs this field; author it");
        }
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Skipped keys belong to the caller and would otherwise be reported as unknown fields.
        if (std::any_of(skip.begin(), skip.end(), [&](const char* s) { return it.key() == s; })) continue;
        const FieldInfo* field = FindField(it.key());
        if (!field) {
            ctx.Error(JsonKey(path, it.key()), "unknown field of " + name);
            continue;
        }
        field->load(owner, it.value(), ctx, JsonKey(path, it.key()));
    }
    // Runs after the loop so that it sees the fields together, whatever their order in the JSON.
    // It runs even if some of them failed to load.
    if (check) {
        if (std::string problem = check(owner); !problem.empty()) ctx.Error(path, problem);
    }
}

nlohmann::json TypeInfo::SaveFields(const void* owner) const {
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo& f : fields) out[f.name] = f.save(owner);
    return out;
}

void TypeInfo::CopyFields(const void* from, void* to, const RemapTable& remap) const {
    for (const FieldInfo& f : fields) f.copy(from, to, remap);
}

HandlerValue HandlerValueFromJson(const nlohmann::json& j) {
    if (j.is_null()) return std::monostate{};
    if (j.is_boolean()) return j.get<bool>();
    // Must come before is_number, which is also true for integers; otherwise 250 would become a
    // double and fail a handler that expects a whole number.
    if (j.is_number_integer()) return j.get<long long>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    return j.dump();
}

nlohmann::json HandlerValueToJson(const HandlerValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            // An empty argument becomes JSON null, which HandlerValueFromJson reads back as empty.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return nullptr;
            else return v;
        },
        value);
}

std::optional<std::string> CheckHandlerArgument(const HandlerInfo& handler, const HandlerValue& argument) {
    const bool isNone = std::holds_alternative<std::monostate>(argument);
    const bool isBool = std::holds_alternative<bool>(argument);
    const bool isWhole = std::holds_alternative<long long>(argument);
    // A whole number also suits a Float handler, so 3 is accepted there, but 3.0 is not accepted
    // for Int.
    const bool isNumber = isWhole || std::holds_alternative<double>(argument);
    const bool isText = std::holds_alternative<std::string>(argument);
    switch (handler.argument) {
        case HandlerArg::None: return isNone ? std::nullopt : std::optional<std::string>("takes no argument");
        case HandlerArg::Bool: return isBool ? std::nullopt : std::optional<std::string>("expects true or false");
        case HandlerArg::Int: return isWhole ? std::nullopt : std::optional<std::string>("expects a whole number");
        case HandlerArg::Float: return isNumber ? std::nullopt : std::optional<std::string>("expects a number");
        case HandlerArg::Text: return isText ? std::nullopt : std::optional<std::string>("expects a text");
        case HandlerArg::Object: return isText ? std::nullopt : std::optional<std::string>("expects an object path");
        // A Value handler without a checkValue accepts any argument.
        case HandlerArg::Value: return handler.checkValue ? handler.checkValue(argument) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
