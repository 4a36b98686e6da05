/*
 * Turns a controller's JSON into lists of parameters, states and transitions whose names are
 * already resolved to indexes. FromJson reads parameters first, then states, then transitions,
 * because transitions look up both. The element readers report problems to ctx with their JSON
 * path and return before adding a broken element, so it is left out and the rest are still read.
 * Only a root that is no object or a controller with no usable state yields null; other problems
 * leave a controller to return and stay in ctx.
 */
#include "platform/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

// Reports every unknown key, not just the first. The callers here read on whatever it returns, so
// a misspelt optional key leaves the default in place and an error in ctx.
bool CheckKeys(const nlohmann::json& j, LoadContext& ctx, const std::string& path,
               std::initializer_list<const char*> allowed, const char* what) {
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; })) {
            std::string list;
            for (const char* k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
            ctx.Error(JsonKey(path, it.key()), std::string("unknown key of ") + what + " (" + list + ")");
            ok = false;
        }
    }
    return ok;
}

bool ReadText(const nlohmann::json& j, const char* key, LoadContext& ctx, const std::string& path, std::string& out) {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty()) {
        ctx.Error(JsonKey(path, key), "expected a name");
        return false;
    }
    out = j[key].get<std::string>();
    return true;
}

// A missing key succeeds and leaves out as it was, which is how exitTime keeps its -1 for none. A
// written negative is refused, so a file cannot set that value itself.
bool ReadSeconds(const nlohmann::json& j, const char* key, LoadContext& ctx, const std::string& path, float& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number() || j[key].get<float>() < 0.0f) {
        ctx.Error(JsonKey(path, key), "expected a number, 0 or more");
        return false;
    }
    out = j[key].get<float>();
    return true;
}

void ReadParameter(const nlohmann::json& j, LoadContext& ctx, const std::string& path, AnimatorController& c) {
    if (!j.is_object()) return ctx.Error(path, "expected a parameter {\"name\", \"type\"}");
    CheckKeys(j, ctx, path, {"name", "type", "default"}, "a parameter");
    AnimatorParameter parameter;
    if (!ReadText(j, "name", ctx, path, parameter.name)) return;
    // Lookups by name return the first match, so a second entry could never be reached; the first
    // one stays.
    if (c.FindParameter(parameter.name) >= 0) return ctx.Error(JsonKey(path, "name"), "this parameter is named twice");
    const std::string type = j.contains("type") && j["type"].is_string() ? j["type"].get<std::string>() : "";
    if (type == "trigger") parameter.kind = AnimatorParameter::Kind::Trigger;
    else if (type != "bool") return ctx.Error(JsonKey(path, "type"), "expected \"bool\" or \"trigger\"");
    if (j.contains("default")) {
        // A trigger takes no default, so it starts unset.
        if (!j["default"].is_boolean() || parameter.kind == AnimatorParameter::Kind::Trigger)
            return ctx.Error(JsonKey(path, "default"), "expected true or false, for a bool");
        parameter.defaultValue = j["default"].get<bool>();
    }
    c.parameters.push_back(std::move(parameter));
}

void ReadState(const nlohmann::json& j, LoadContext& ctx, const std::string& path, AnimatorController& c,
               const AnimatorController::ClipSource& clips) {
    if (!j.is_object()) return ctx.Error(path, "expected a state {\"name\", \"clip\"}");
    CheckKeys(j, ctx, path, {"name", "clip", "speed"}, "a state");
    AnimatorState state;
    if (!ReadText(j, "name", ctx, path, state.name)) return;
    if (c.FindState(state.name) >= 0) return ctx.Error(JsonKey(path, "name"), "this state is named twice");
    const std::string clipPath = JsonKey(path, "clip");
    if (!j.contains("clip")) return ctx.Error(clipPath, "expected a clip name or a clip object");
    const nlohmann::json& clip = j["clip"];
    if (clip.is_string()) {
        // An empty ClipSource counts as finding no clip, so only clips written in place can be
        // read then.
        state.clip = clips ? clips(clip.get<std::string>()) : nullptr;
        if (!state.clip) return ctx.Error(clipPath, "no AnimationClip asset named \"" + clip.get<std::string>() + "\"");
    } else if (clip.is_object()) {
        state.clip = AnimationClip::FromJson(clip, ctx, clipPath, state.name);
    } else {
        return ctx.Error(clipPath, "expected a clip name or a clip object");
    }
    if (j.contains("speed")) {
        // A speed of 0 holds the clip at its start; negatives are refused, so speed cannot turn
        // the state's clock backwards.
        if (!j["speed"].is_number() || j["speed"].get<float>() < 0.0f)
            return ctx.Error(JsonKey(path, "speed"), "expected a playing speed, 0 or more");
        state.speed = j["speed"].get<float>();
    }
    c.states.push_back(std::move(state));
}

void ReadTransition(const nlohmann::json& j, LoadContext& ctx, const std::string& path, AnimatorController& c) {
    if (!j.is_object()) return ctx.Error(path, "expected a transition {\"from\", \"to\", \"conditions\"}");
    CheckKeys(j, ctx, path, {"from", "to", "duration", "exitTime", "conditions"}, "a transition");
    AnimatorTransition transition;
    std::string from, to;
    if (!ReadText(j, "from", ctx, path, from) || !ReadText(j, "to", ctx, path, to)) return;
    // "any" is tested before the states and leaves from at ANY_STATE, so a state of that name
    // cannot be given as a source.
    if (from != "any") {
        transition.from = c.FindState(from);
        // FindState's -1 for not found is the same number as ANY_STATE; unchecked, a misspelt
        // source would become a transition out of any state.
        if (transition.from < 0) return ctx.Error(JsonKey(path, "from"), "no state named \"" + from + "\" (or \"any\")");
    }
    transition.to = c.FindState(to);
    if (transition.to < 0) return ctx.Error(JsonKey(path, "to"), "no state named \"" + to + "\"");
    if (!ReadSeconds(j, "duration", ctx, path, transition.duration)) return;
    if (!ReadSeconds(j, "exitTime", ctx, path, transition.exitTime)) return;
    const nlohmann::json conditions = j.value("conditions", nlohmann::json::array());
    if (!conditions.is_array()) return ctx.Error(JsonKey(path, "conditions"), "expected an array of conditions");
    for (size_t i = 0; i < conditions.size(); ++i) {
        const std::string conditionPath = JsonIndex(JsonKey(path, "conditions"), i);
        const nlohmann::json& cj = conditions[i];
        if (!cj.is_object()) return ctx.Error(conditionPath, "expected {\"parameter\", \"is\"}");
        CheckKeys(cj, ctx, conditionPath, {"parameter", "is"}, "a condition");
        std::string parameterName;
        if (!ReadText(cj, "parameter", ctx, conditionPath, parameterName)) return;
        AnimatorCondition condition;
        condition.parameter = c.FindParameter(parameterName);
        if (condition.parameter < 0)
            return ctx.Error(JsonKey(conditionPath, "parameter"), "no parameter named \"" + parameterName + "\"");
        const bool isBool = c.parameters[condition.parameter].kind == AnimatorParameter::Kind::Bool;
        // The first test demands "is" for a bool and forbids it for a trigger: a bool without it
        // compares true with false and is refused, as is a trigger with it. The second half is
        // reached only when the two agree, so cj["is"] exists when it is read.
        if (isBool != cj.contains("is") || (isBool && !cj["is"].is_boolean()))
            return ctx.Error(conditionPath, isBool ? "a bool condition needs \"is\": true or false"
                                                   : "a trigger condition takes no \"is\"");
        if (isBool) condition.value = cj["is"].get<bool>();
        transition.conditions.push_back(condition);
    }
    // With only "from" and "to" given, exitTime is still -1 and CanTake would have nothing to
    // refuse; an exitTime of 0 is enough to be accepted.
    if (transition.conditions.empty() && transition.exitTime < 0.0f)
        return ctx.Error(path, "expected conditions or an exitTime, or it would fire every frame");
    c.transitions.push_back(std::move(transition));
}

// A missing list counts as empty. Elements are read in file order, which sets their indexes and,
// for transitions, their priority.
template <typename Reader>
void ReadList(const nlohmann::json& j, const char* key, LoadContext& ctx, Reader read) {
    if (!j.contains(key)) return;
    if (!j[key].is_array()) return ctx.Error(JsonKey("$", key), "expected an array");
    for (size_t i = 0; i < j[key].size(); ++i) read(j[key][i], JsonIndex(JsonKey("$", key), i));
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, LoadContext& ctx,
                                                                 std::string name, const ClipSource& clips) {
    if (!j.is_object()) {
        ctx.Error("$", "expected a controller object");
        return nullptr;
    }
    CheckKeys(j, ctx, "$", {"type", "parameters", "defaultState", "states", "transitions"}, "a controller");
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    ReadList(j, "parameters", ctx, [&](const nlohmann::json& e, const std::string& p) { ReadParameter(e, ctx, p, *controller); });
    ReadList(j, "states", ctx, [&](const nlohmann::json& e, const std::string& p) { ReadState(e, ctx, p, *controller, clips); });
    // States that failed to read were left out, so the list can be empty though the file has
    // entries. Animator indexes it without a check, so such a controller must not get through.
    if (controller->states.empty()) {
        ctx.Error("$.states", "expected at least one state");
        return nullptr;
    }
    if (j.contains("defaultState")) {
        const std::string wanted = j["defaultState"].is_string() ? j["defaultState"].get<std::string>() : "";
        // Indexes count the states kept: if the second of three was dropped, the third has index
        // 1. A value that is not a string becomes the empty name, which ReadText never lets a
        // state have, so it is reported too.
        controller->defaultState = controller->FindState(wanted);
        if (controller->defaultState < 0) {
            ctx.Error("$.defaultState", "expected the name of one of the states");
            // The first state stands in, keeping the index valid.
            controller->defaultState = 0;
        }
    }
    ReadList(j, "transitions", ctx, [&](const nlohmann::json& e, const std::string& p) { ReadTransition(e, ctx, p, *controller); });
    return controller;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
