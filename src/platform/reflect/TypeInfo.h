#pragma once
// The registered description of a reflected type: its authored fields and,
// for components, its handlers (operations callable from data by name).
#include "platform/reflect/FieldCodec.h"
#include "platform/reflect/HandlerValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// What a field's registration may add beside its name:
//   r.Field("moveSpeed", &EnemyMover::moveSpeed, {.unit = "m/s"});
//   r.Field("spline", &LevelPrefab::spline, {.required = true});
struct FieldTraits {
    const char* unit = "";   // shown beside the value in the inspector
    bool required = false;   // a complete definition must author it, not null or ""
    bool positive = false;   // a number that must be above 0 (a count, coins per hit)
};

struct FieldInfo {
    std::string name;
    FieldTraits traits;
    std::function<void(void* owner, const nlohmann::json&, LoadContext&, const std::string& path)> load;
    std::function<nlohmann::json(const void* owner)> save;
    std::function<void(const void* from, void* to, const RemapTable&)> copy;
};

// A handler takes no argument, or one of these, authored as JSON beside the
// binding (an object argument is an object path, resolved at load; a value
// argument is any other authored type, read through its FieldCodec).
enum class HandlerArg { None, Bool, Int, Float, Text, Object, Value };

struct HandlerCall {
    HandlerValue value;
    SceneObject* object = nullptr;
};

struct HandlerInfo {
    std::string name;
    HandlerArg argument = HandlerArg::None;
    std::function<void(void* owner, const HandlerCall&)> invoke;
    // Value arguments only: what is wrong with an authored argument, or nothing.
    std::function<std::optional<std::string>(const HandlerValue&)> checkValue;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    // What the authored values must satisfy beyond their types (a count above 0,
    // a binding the game relies on); returns the problem, empty when there is none.
    std::function<std::string(const void* owner)> check;
    // Components only.
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component&)> ownerOf;
    bool (*matches)(const Component&) = nullptr;

    const FieldInfo* FindField(const std::string& fieldName) const;
    const HandlerInfo* FindHandler(const std::string& handlerName) const;
    // Handlers may share a name when their arguments differ (an index or an
    // item): the first of that name the argument suits, else the first of that name.
    const HandlerInfo* FindHandler(const std::string& handlerName, const HandlerValue& argument) const;
    // Loads every key of a JSON object as a field, reporting unknown keys,
    // except those in `skip`, then runs the check. A complete definition (not a
    // prefab override) must also author every required field.
    enum class Definition { Complete, Override };
    void LoadFields(void* owner, const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                    std::initializer_list<const char*> skip = {}, Definition definition = Definition::Complete) const;
    nlohmann::json SaveFields(const void* owner) const;
    void CopyFields(const void* from, void* to, const RemapTable& remap) const;
};

// Checks that an authored argument suits a handler; returns the problem or nothing.
std::optional<std::string> CheckHandlerArgument(const HandlerInfo& handler, const HandlerValue& argument);

// An authored argument from its JSON and back; other JSON (arrays, objects)
// reads as a text so that the check names it.
HandlerValue HandlerValueFromJson(const nlohmann::json& j);
nlohmann::json HandlerValueToJson(const HandlerValue& value);

}  // namespace engine
