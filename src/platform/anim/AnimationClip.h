#pragma once
// A keyframed motion of named bones: per bone, local Euler rotations (degrees,
// the game's Z-X-Y order) and optionally a position offset, both relative to
// the bone's bind pose and interpolated linearly between keys. Events name a
// handler to call on the animator's object at a clip time.
//
// Asset format (assets/anim/NAME.json):
//   {"type": "AnimationClip", "length": 0.6, "loop": true,
//    "tracks": [{"bone": "UpperLeg.L", "rotation": [[0, 35, 0, 0], [0.3, -35, 0, 0]],
//                "position": [[0, 0, 0, 0], [0.15, 0, 0.06, 0]]}],
//    "events": [{"time": 0.3, "handler": "Stop", "argument": 1}]}
// Keys are [time, x, y, z] with times rising; "length" defaults to the last key.
#include "platform/reflect/HandlerValue.h"
#include "platform/reflect/LoadContext.h"

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationKey {
    float time = 0.0f;
    glm::vec3 value{0.0f};
};

struct AnimationTrack {
    std::string bone;
    std::vector<AnimationKey> rotation;  // Euler degrees
    std::vector<AnimationKey> position;  // offset from the bind position
};

struct AnimationEvent {
    float time = 0.0f;
    std::string handler;
    HandlerValue argument;
    std::string jsonPath;  // where it was authored, for error lines
};

class AnimationClip {
public:
    std::string name;
    std::string file;  // the file it came from, for error lines
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // Reads a clip object; problems go to ctx with their JSON paths, bad
    // tracks or events are left out and the rest is kept.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                                                   std::string name);

    // Clip time of `elapsed` playing seconds: wrapped when looping, held at the end otherwise.
    float ClipTime(float elapsed) const;
    static glm::vec3 Sample(const std::vector<AnimationKey>& keys, float time);

    // Appends the events passed while playback went from `from` to `to`
    // elapsed seconds (to >= from): each event once per pass, at its time.
    void CollectEvents(float from, float to, std::vector<const AnimationEvent*>& out) const;
};

}  // namespace engine
