/*
 * Runs a controller's state machine and poses the bones below the object on each Evaluate.
 * EnsureBound resolves the controller name and FindBones maps clip tracks to bones; parameters and
 * playback need that binding first. Evaluate then takes a transition, advances the clock, samples
 * the clip into _sample, blends it with _fadeFrom into _output and writes that on top of the bind
 * pose. Those three buffers run parallel to _bones, and _values runs parallel to the controller's
 * parameters. Events are gathered on the way and dispatched last, since a handler may call back
 * into the animator.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Reflect(Reflector<Animator>& r) { r.Field("controller", &Animator::controller); }

namespace {

// The object itself is tried first, then each child's whole subtree, so of two bones with the same
// name the first in depth-first order wins. A dead child is skipped together with everything below
// it.
Transform* FindBone(Transform& under, const std::string& name) {
    if (under.sceneObject().name == name) return &under;
    for (Transform* child : under.children()) {
        if (!child->IsAlive()) continue;
        if (Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

const HandlerInfo* FindHandlerOn(const SceneObject& object, const std::string& handler) {
    for (const auto& component : object.components()) {
        if (!component->IsAlive()) continue;
        const TypeInfo* info = TypeRegistry::Of(*component);
        if (const HandlerInfo* h = info ? info->FindHandler(handler) : nullptr) return h;
    }
    return nullptr;
}

}  // namespace

void Animator::OnFirstFrame() {
    if (EnsureBound()) CheckEventHandlers();
}

void Animator::OnAfterUpdate() { Evaluate(Time::FrameSeconds()); }

bool Animator::EnsureBound() {
    if (_asset && _assetName == controller) return true;
    if (controller.empty()) return false;
    std::shared_ptr<const AnimatorController> asset = AnimationLibrary::Controller(controller);
    _assetName = controller;
    if (!asset) return false;
    // Order matters: the old bones must be put back while _bones still lists them, because
    // FindBones takes the transforms' current pose as the bind pose. Clearing _bones then leaves
    // it no earlier poses to carry over.
    RestoreBindPose();
    _bones.clear();
    _asset = std::move(asset);
    FindBones();
    ResetPlayback();
    return true;
}

// Gives each bone one entry in _bones, shared by the clips that animate it, and records per state
// which entry each track drives. With tracks Hip, Arm in state 0 and Arm, Leg in state 1,
// _trackBones becomes {0, 1} and {1, 2}.
void Animator::FindBones() {
    std::vector<Bone> previous = std::move(_bones);
    _bones.clear();
    _trackBones.assign(_asset->states.size(), {});
    for (size_t s = 0; s < _asset->states.size(); ++s) {
        const AnimationClip* clip = _asset->states[s].clip.get();
        if (!clip) continue;
        for (const AnimationTrack& track : clip->tracks) {
            auto known = std::find_if(_bones.begin(), _bones.end(), [&](const Bone& b) { return b.name == track.bone; });
            if (known != _bones.end()) {
                _trackBones[s].push_back(static_cast<int>(known - _bones.begin()));
                continue;
            }
            Transform* found = FindBone(transform(), track.bone);
            if (!found) {
                WarnOnce("Animator on \"" + sceneObject().name + "\": clip \"" + clip->name + "\" animates \"" +
                         track.bone + "\", which is not below it");
                // The placeholder keeps this row as long as clip->tracks, so SamplePose can use
                // one index for both.
                _trackBones[s].push_back(-1);
                continue;
            }
            Bone bone{track.bone, found, found->localPosition(), found->localRotation()};
            // A bone bound before keeps the pose it had then, not the one it was left in.
            for (const Bone& old : previous) {
                if (old.transform == Ref<Transform>(found)) bone = old;
            }
            _trackBones[s].push_back(static_cast<int>(_bones.size()));
            _bones.push_back(bone);
        }
    }
    _output.assign(_bones.size(), Offset{});
    _sample.assign(_bones.size(), Offset{});
    _fadeFrom.assign(_bones.size(), Offset{});
}

void Animator::RestoreBindPose() {
    for (const Bone& bone : _bones) {
        if (Transform* t = bone.transform.Get()) {
            t->SetLocalPosition(bone.bindPosition);
            t->SetLocalRotation(bone.bindRotation);
        }
    }
}

// Needs _asset set and the buffers sized. Identity offsets mean the bind pose, so a fade taken
// before anything was sampled starts from there.
void Animator::ResetPlayback() {
    _values.clear();
    for (const AnimatorParameter& p : _asset->parameters) _values.push_back(p.defaultValue);
    _state = _asset->defaultState;
    _elapsed = 0.0f;
    _fading = false;
    _fadeElapsed = _fadeDuration = 0.0f;
    std::fill(_output.begin(), _output.end(), Offset{});
    _pendingEvents.clear();
}

// Unlike a controller change, this leaves _bones filled when FindBones runs, so transforms found
// again keep their first bind pose.
void Animator::Rebind() {
    if (!EnsureBound()) return;
    RestoreBindPose();
    FindBones();
    ResetPlayback();
}

void Animator::Evaluate(float dt) {
    if (!EnsureBound()) return;
    TakeTransition();
    const AnimatorState& state = _asset->states[_state];
    const float previous = _elapsed;
    // Speed scales the clip clock but not the fade: with speed 2 and dt 0.1, _elapsed grows by 0.2
    // and _fadeElapsed by 0.1. A transition taken just above has set _elapsed to 0, so the new
    // state's events are collected from its start.
    _elapsed += dt * state.speed;
    if (state.clip) state.clip->CollectEvents(previous, _elapsed, _pendingEvents);
    SamplePose(_sample);
    if (_fading) {
        _fadeElapsed += dt;
        // Clearing the flag before the weight is read makes the last fade frame show the new pose
        // in full: with a duration of 0.2 and dt 0.1 the weights are 0.5, then 1.
        if (_fadeElapsed >= _fadeDuration) _fading = false;
    }
    const float weight = transitionWeight();
    for (size_t i = 0; i < _output.size(); ++i) {
        _output[i].rotation = weight >= 1.0f ? _sample[i].rotation
                                             : glm::slerp(_fadeFrom[i].rotation, _sample[i].rotation, weight);
        _output[i].position = glm::mix(_fadeFrom[i].position, _sample[i].position, weight);
    }
    WritePose();
    DispatchEvents();
}

bool Animator::CanTake(const AnimatorTransition& t) const {
    if (t.exitTime >= 0.0f) {
        const AnimationClip* clip = _asset->states[_state].clip.get();
        // A 2 second clip at _elapsed 3 gives 1.5 passes, enough for an exitTime of 1 but not of
        // 2. Without a clip, or with one of no length, the first advance already counts as very
        // many passes, so the exit time stops holding the transition back.
        const float passes = clip && clip->length > 0.0f ? _elapsed / clip->length : (_elapsed > 0.0f ? 1e9f : 0.0f);
        if (passes < t.exitTime) return false;
    }
    for (const AnimatorCondition& c : t.conditions) {
        if (_values[c.parameter] != c.value) return false;
    }
    return true;
}

void Animator::TakeTransition() {
    const AnimatorTransition* taken = nullptr;
    // Any-state transitions come first, so "Die" wins over whatever else is due.
    for (const AnimatorTransition& t : _asset->transitions) {
        // Leaving out the current state as target stops a bool that stays true from restarting the
        // same state every frame.
        if (t.from == AnimatorTransition::ANY_STATE && t.to != _state && CanTake(t)) {
            taken = &t;
            break;
        }
    }
    for (size_t i = 0; !taken && i < _asset->transitions.size(); ++i) {
        const AnimatorTransition& t = _asset->transitions[i];
        if (t.from == _state && CanTake(t)) taken = &t;
    }
    if (!taken) return;
    // Only the taken transition's triggers are used up; bools and other triggers keep their values
    // for later frames.
    for (const AnimatorCondition& c : taken->conditions) {
        if (_asset->parameters[c.parameter].kind == AnimatorParameter::Kind::Trigger) _values[c.parameter] = false;
    }
    // Fade from the pose as last shown, so a fade cut short by another blends on smoothly.
    _fadeFrom = _output;
    _state = taken->to;
    _elapsed = 0.0f;
    _fading = taken->duration > 0.0f;
    _fadeDuration = taken->duration;
    _fadeElapsed = 0.0f;
}

void Animator::SamplePose(std::vector<Offset>& out) const {
    // Bones the current clip has no keys for get an identity offset, so they return to the bind
    // pose instead of keeping what another state left.
    std::fill(out.begin(), out.end(), Offset{});
    const AnimationClip* clip = _asset->states[_state].clip.get();
    if (!clip) return;
    const float time = clip->ClipTime(_elapsed);
    const std::vector<int>& boneOf = _trackBones[_state];
    for (size_t i = 0; i < clip->tracks.size(); ++i) {
        if (boneOf[i] < 0) continue;
        const AnimationTrack& track = clip->tracks[i];
        Offset& offset = out[boneOf[i]];
        if (!track.rotation.empty()) offset.rotation = EulerToQuat(AnimationClip::Sample(track.rotation, time));
        if (!track.position.empty()) offset.position = AnimationClip::Sample(track.position, time);
    }
}

void Animator::WritePose() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        Transform* t = _bones[i].transform.Get();
        if (!t) continue;
        // The rotation offset turns the bone in its own bind frame, while the position offset is
        // added along the parent's axes.
        t->SetLocalRotation(_bones[i].bindRotation * _output[i].rotation);
        t->SetLocalPosition(_bones[i].bindPosition + _output[i].position);
    }
}

void Animator::DispatchEvents() {
    if (_pendingEvents.empty()) return;
    // Handlers may rebind, evaluate again or swap the controller: work on our own copy.
    const std::shared_ptr<const AnimatorController> keep = _asset;
    // keep holds the clips that own these events, and with the list moved out a nested Evaluate
    // can fill _pendingEvents without disturbing this loop.
    const std::vector<const AnimationEvent*> firing = std::move(_pendingEvents);
    _pendingEvents.clear();
    for (const AnimationEvent* event : firing) {
        // A handler may have destroyed the object; the remaining events are then dropped.
        if (!IsAlive() || !sceneObject().IsAlive()) return;
        const HandlerInfo* handler = FindHandlerOn(sceneObject(), event->handler);
        if (!handler || CheckHandlerArgument(*handler, event->argument)) continue;  // reported at Start
        TypeRegistry::InvokeOnObject(sceneObject(), event->handler, HandlerCall{event->argument, nullptr});
    }
}

void Animator::CheckEventHandlers() {
    std::set<const AnimationClip*> checked;
    for (const AnimatorState& state : _asset->states) {
        if (!state.clip || !checked.insert(state.clip.get()).second) continue;
        for (const AnimationEvent& event : state.clip->events) {
            const std::string where = state.clip->file + ": " + event.jsonPath + ".handler: ";
            const HandlerInfo* handler = FindHandlerOn(sceneObject(), event.handler);
            if (!handler) {
                Log::Error("{}no component on \"{}\" has a handler \"{}\"", where, sceneObject().name, event.handler);
            } else if (handler->argument == HandlerArg::Object) {
                Log::Error("{}\"{}\" takes an object, which animation events cannot pass", where, event.handler);
            } else if (auto problem = CheckHandlerArgument(*handler, event.argument)) {
                Log::Error("{}\"{}\" {}", where, event.handler, *problem);
            }
        }
    }
}

// Binds on demand, so parameters can be set before the first frame. Returns an index valid for
// _values, or -1 when there is no controller or the parameter is missing or of the other kind.
int Animator::ParameterIndex(const std::string& name, AnimatorParameter::Kind kind) {
    if (!EnsureBound()) {
        WarnOnce("Animator on \"" + sceneObject().name + "\" has no controller; \"" + name + "\" is ignored");
        return -1;
    }
    const int index = _asset->FindParameter(name);
    if (index < 0 || _asset->parameters[index].kind != kind) {
        const char* wanted = kind == AnimatorParameter::Kind::Bool ? "bool" : "trigger";
        WarnOnce("Animator on \"" + sceneObject().name + "\": controller \"" + _asset->name + "\" has no " + wanted +
                 " parameter \"" + name + "\"");
        return -1;
    }
    return index;
}

void Animator::WarnOnce(const std::string& message) {
    if (_warned.insert(message).second) Log::Warning("{}", message);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParameterIndex(name, AnimatorParameter::Kind::Bool); i >= 0) _values[i] = value;
}

bool Animator::GetBool(const std::string& name) {
    const int i = ParameterIndex(name, AnimatorParameter::Kind::Bool);
    return i >= 0 && _values[i];
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, AnimatorParameter::Kind::Trigger); i >= 0) _values[i] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, AnimatorParameter::Kind::Trigger); i >= 0) _values[i] = false;
}

// Does not bind by itself, so the name is empty until something else has.
std::string Animator::currentStateName() const { return _asset ? _asset->states[_state].name : std::string(); }

float Animator::transitionWeight() const {
    if (!_fading || _fadeDuration <= 0.0f) return 1.0f;
    return std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f);
}

}  // namespace engine
