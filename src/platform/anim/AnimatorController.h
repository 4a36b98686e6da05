#pragma once
// The state machine an Animator runs: parameters (bools and triggers), states
// playing clips, and transitions with conditions and a cross-fade time.
//
// Asset format (assets/anim/NAME.json):
//   {"type": "AnimatorController",
//    "parameters": [{"name": "Run", "type": "bool"}, {"name": "Die", "type": "trigger"}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run", "speed": 1.2}],
//    "transitions": [
//      {"from": "Idle", "to": "Run", "duration": 0.15, "conditions": [{"parameter": "Run", "is": true}]},
//      {"from": "any", "to": "Die", "duration": 0.1, "conditions": [{"parameter": "Die"}]},
//      {"from": "Jump", "to": "Run", "exitTime": 1, "conditions": [{"parameter": "Run", "is": true}]}]}
// A state's "clip" is a clip asset name or a clip object written in place.
// "from": "any" leaves any state but never re-enters the state it targets.
// "exitTime" (in passes of the source clip) holds a transition back until then.
#include "platform/anim/AnimationClip.h"
#include "platform/reflect/LoadContext.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimatorParameter {
    enum class Kind { Bool, Trigger };
    std::string name;
    Kind kind = Kind::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    int parameter = 0;
    bool value = true;  // a trigger condition asks for the trigger being set
};

struct AnimatorTransition {
    static constexpr int ANY_STATE = -1;
    int from = ANY_STATE;
    int to = 0;
    float duration = 0.0f;   // cross-fade seconds
    float exitTime = -1.0f;  // passes of the source clip; negative: none
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
};

class AnimatorController {
public:
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // Reads a controller; clip names are resolved through `clips`. Problems
    // go to ctx; a controller without states reads as none.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, LoadContext& ctx, std::string name,
                                                        const ClipSource& clips);

    int FindParameter(const std::string& parameterName) const;
    int FindState(const std::string& stateName) const;
};

}  // namespace engine
