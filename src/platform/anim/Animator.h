#pragma once
// Plays an AnimatorController on the bones below its object. Bones are found
// by name (depth first) among the object and its descendants, and their pose
// when first bound is the bind pose every clip is relative to. Evaluated in
// OnAfterUpdate, after every Update, so gameplay may turn bones no clip of the
// controller animates (the player's spine) and the animated ones stay
// authoritative. A disabled animator leaves the bones where they are.
#include "platform/anim/AnimatorController.h"
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Animator final : public Component {
public:
    std::string controller;  // AnimatorController asset name (see AnimationLibrary)

    static void Reflect(Reflector<Animator>& r);

    // Unknown names, or a bool used as a trigger, log one warning and do nothing.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    // Stays set until a transition that asks for it is taken.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Bones back to the bind pose, parameters to their defaults and the
    // default state from its start; found bones anew.
    void Rebind();
    // Takes at most one transition, advances dt seconds, poses the bones, then
    // calls the handlers of the clip events passed.
    void Evaluate(float dt);

    std::string currentStateName() const;
    bool isInTransition() const { return _fading; }
    // Weight of the current state against the pose it fades from; 1 outside a cross-fade.
    float transitionWeight() const;

protected:
    void OnFirstFrame() override;
    void OnAfterUpdate() override;

private:
    struct Bone {
        std::string name;
        Ref<Transform> transform;
        glm::vec3 bindPosition{0.0f};
        glm::quat bindRotation{1, 0, 0, 0};
    };
    struct Offset {
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 position{0.0f};
    };

    bool EnsureBound();
    void FindBones();
    void RestoreBindPose();
    void ResetPlayback();
    void TakeTransition();
    bool CanTake(const AnimatorTransition& transition) const;
    void SamplePose(std::vector<Offset>& out) const;
    void WritePose();
    void DispatchEvents();
    void CheckEventHandlers();
    int ParameterIndex(const std::string& name, AnimatorParameter::Kind kind);
    void WarnOnce(const std::string& message);

    std::shared_ptr<const AnimatorController> _asset;
    std::string _assetName;
    std::vector<bool> _values;                // bool values and set triggers, by parameter
    std::vector<Bone> _bones;
    std::vector<std::vector<int>> _trackBones;  // per state, per clip track: bone index or -1
    std::vector<Offset> _output, _fadeFrom, _sample;
    int _state = 0;
    float _elapsed = 0.0f;
    bool _fading = false;
    float _fadeDuration = 0.0f;
    float _fadeElapsed = 0.0f;
    std::vector<const AnimationEvent*> _pendingEvents;
    std::set<std::string> _warned;
};

}  // namespace engine
