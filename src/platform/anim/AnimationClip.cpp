/*
 * Turns clip JSON into tracks and events, and works out the time within a clip, the value of a key
 * list at that time and the events passed in a step. FromJson reads the whole object before it
 * settles the length and checks event times, because either may depend on a member read later.
 * Sample relies on the strictly rising key times that the reader enforces. Elapsed seconds come in
 * unwrapped: ClipTime wraps them, while CollectEvents needs them whole to tell one pass from the
 * next.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/reflect/TypeInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Passes looked at in one step; a frame longer than this many loops skips the rest.
constexpr int MAX_PASSES_PER_STEP = 64;

// Stops at the first bad key. `out` may then hold the keys before it, but false makes ReadTrack
// drop the whole track, so they never reach the clip.
bool ReadKeys(const nlohmann::json& j, LoadContext& ctx, const std::string& path, std::vector<AnimationKey>& out) {
    if (!j.is_array() || j.empty()) {
        ctx.Error(path, "expected an array of keys [time, x, y, z]");
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& key = j[i];
        const std::string keyPath = JsonIndex(path, i);
        if (!key.is_array() || key.size() != 4 ||
            !std::all_of(key.begin(), key.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
            ctx.Error(keyPath, "expected a key [time, x, y, z] of four numbers");
            return false;
        }
        AnimationKey read{key[0].get<float>(), {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()}};
        if (read.time < 0.0f) {
            ctx.Error(keyPath, "expected a time of 0 or more");
            return false;
        }
        // Equal times are refused too, since Sample divides by the gap between neighbouring keys.
        if (!out.empty() && read.time <= out.back().time) {
            ctx.Error(keyPath, "expected key times to rise");
            return false;
        }
        out.push_back(read);
    }
    return true;
}

// The track is built locally and joins the clip only in the last line, so every early return
// leaves it out completely.
void ReadTrack(const nlohmann::json& j, LoadContext& ctx, const std::string& path, AnimationClip& clip) {
    if (!j.is_object()) return ctx.Error(path, "expected a track {\"bone\", \"rotation\", \"position\"}");
    AnimationTrack track;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string keyPath = JsonKey(path, it.key());
        if (it.key() == "bone") {
            if (!it->is_string() || it->get<std::string>().empty()) return ctx.Error(keyPath, "expected a bone name");
            track.bone = it->get<std::string>();
        } else if (it.key() == "rotation") {
            if (!ReadKeys(*it, ctx, keyPath, track.rotation)) return;
        } else if (it.key() == "position") {
            if (!ReadKeys(*it, ctx, keyPath, track.position)) return;
        } else {
            return ctx.Error(keyPath, "unknown key of a track (bone, rotation, position)");
        }
    }
    // Catches a track without any \"bone\" member; an empty name was already refused in the loop.
    if (track.bone.empty()) return ctx.Error(JsonKey(path, "bone"), "expected a bone name");
    if (track.rotation.empty() && track.position.empty())
        return ctx.Error(path, "expected \"rotation\" or \"position\" keys");
    clip.tracks.push_back(std::move(track));
}

void ReadEvent(const nlohmann::json& j, LoadContext& ctx, const std::string& path, AnimationClip& clip) {
    if (!j.is_object()) return ctx.Error(path, "expected an event {\"time\", \"handler\", \"argument\"}");
    AnimationEvent event;
    // Kept in the event because its time is checked against the length only after the whole clip
    // has been read.
    event.jsonPath = path;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string keyPath = JsonKey(path, it.key());
        if (it.key() == "time") {
            if (!it->is_number() || it->get<float>() < 0.0f) return ctx.Error(keyPath, "expected a time of 0 or more");
            event.time = it->get<float>();
        } else if (it.key() == "handler") {
            if (!it->is_string() || it->get<std::string>().empty()) return ctx.Error(keyPath, "expected a handler name");
            event.handler = it->get<std::string>();
        } else if (it.key() == "argument") {
            event.argument = HandlerValueFromJson(*it);
        } else {
            return ctx.Error(keyPath, "unknown key of an event (time, handler, argument)");
        }
    }
    // The handler is required, while a missing time stays 0 and a missing argument keeps its
    // default.
    if (event.handler.empty()) return ctx.Error(JsonKey(path, "handler"), "expected a handler name");
    clip.events.push_back(std::move(event));
}

}  // namespace

// Never returns null: even when the JSON is no object the caller gets an empty clip, and the
// problems are found only in ctx.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, LoadContext& ctx,
                                                       const std::string& path, std::string name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->file = ctx.file();
    if (!j.is_object()) {
        ctx.Error(path, "expected a clip object with \"tracks\"");
        return clip;
    }
    bool hasLength = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string keyPath = JsonKey(path, it.key());
        if (it.key() == "type") continue;
        if (it.key() == "length") {
            // A refused length leaves hasLength false, so the clip falls back to its last key as
            // if none had been given.
            if (!it->is_number() || it->get<float>() < 0.0f) ctx.Error(keyPath, "expected a length in seconds, 0 or more");
            else clip->length = it->get<float>(), hasLength = true;
        } else if (it.key() == "loop") {
            if (!it->is_boolean()) ctx.Error(keyPath, "expected true or false");
            else clip->loop = it->get<bool>();
        } else if (it.key() == "tracks") {
            if (!it->is_array()) ctx.Error(keyPath, "expected an array of tracks");
            else for (size_t i = 0; i < it->size(); ++i) ReadTrack((*it)[i], ctx, JsonIndex(keyPath, i), *clip);
        } else if (it.key() == "events") {
            if (!it->is_array()) ctx.Error(keyPath, "expected an array of events");
            else for (size_t i = 0; i < it->size(); ++i) ReadEvent((*it)[i], ctx, JsonIndex(keyPath, i), *clip);
        } else {
            ctx.Error(keyPath, "unknown key of a clip (length, loop, tracks, events)");
        }
    }
    float lastKey = 0.0f;
    for (const AnimationTrack& track : clip->tracks) {
        if (!track.rotation.empty()) lastKey = std::max(lastKey, track.rotation.back().time);
        if (!track.position.empty()) lastKey = std::max(lastKey, track.position.back().time);
    }
    // Tracks ending at 0.3 and 0.6 give a length of 0.6. Without tracks it is 0, which the
    // playback methods treat as a still pose.
    if (!hasLength) clip->length = lastKey;
    for (const AnimationEvent& event : clip->events) {
        // Such an event is reported but stays in the clip.
        if (event.time > clip->length)
            ctx.Error(JsonKey(event.jsonPath, "time"), "expected a time within the clip's length of " +
                                                           std::to_string(clip->length) + " s");
    }
    return clip;
}

float AnimationClip::ClipTime(float elapsed) const {
    // Also keeps a zero length away from fmod, which would return NaN.
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::min(elapsed, length);
    // With a length of 0.6, 1.5 elapsed seconds give 0.3.
    return std::fmod(elapsed, length);
}

glm::vec3 AnimationClip::Sample(const std::vector<AnimationKey>& keys, float time) {
    if (keys.empty()) return glm::vec3(0.0f);
    // The two clamps ensure that the search below finds a key on both sides, so `next - 1` and
    // `*next` are valid. A single key is always caught here.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AnimationKey& key) { return t < key.time; });
    const auto previous = next - 1;
    // With 35 at time 0 and -35 at 0.3, time 0.075 gives f = 0.25 and a value of 17.5.
    const float f = (time - previous->time) / (next->time - previous->time);
    return glm::mix(previous->value, next->value, f);
}

void AnimationClip::CollectEvents(float from, float to, std::vector<const AnimationEvent*>& out) const {
    if (events.empty() || to <= from) return;
    if (length <= 0.0f) {
        // A still pose: its events happen once, as playback leaves time 0.
        if (from <= 0.0f)
            for (const AnimationEvent& e : events) out.push_back(&e);
        return;
    }
    // The step that reached the end has already taken the events there.
    if (!loop && from >= length) return;
    // Pass p covers elapsed [p * length, (p + 1) * length); a pass completed in
    // this step also takes the events at its very end.
    const int firstPass = loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastPass = loop ? static_cast<int>(std::floor(to / length)) : 0;
    // Passes go in order, but within a pass events follow their order in the clip, not their
    // times.
    for (int pass = firstPass; pass <= lastPass && pass < firstPass + MAX_PASSES_PER_STEP; ++pass) {
        // For a looping length of 0.6 and a step from 0.5 to 0.7, pass 0 covers 0.5 up to and
        // including 0.6, and pass 1 covers 0 up to 0.1.
        const float start = std::max(from - pass * length, 0.0f);
        const float end = to - pass * length;
        const bool completed = end >= length;
        for (const AnimationEvent& e : events) {
            // An event exactly at `end` waits for the next step, which starts there, so it isn't
            // taken twice. The last moment of a completed pass is the exception, because the next
            // pass starts again at 0.
            if (e.time >= start && (e.time < end || (completed && e.time <= length))) out.push_back(&e);
        }
    }
}

}  // namespace engine
