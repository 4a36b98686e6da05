#pragma once
// The pooled storage of one tween or sequence. Hot fields, read every frame, sit in
// TweenRecord; callbacks and variable-length data in TweenExtras, at the same index.
#include "platform/tween/Ease.h"
#include "platform/tween/InlineFunction.h"
#include "platform/tween/LoopStyle.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenValue.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

using TweenCallback = InlineFunction<void(), 48>;
using TweenSetter = InlineFunction<void(void* target, const TweenValue& value), 32>;  // hot: kept small
using TweenGetter = InlineFunction<void(void* target, TweenValue& value), 48>;

inline constexpr std::uint32_t TWEEN_NONE = 0xFFFFFFFFu;
// Times closer than this count as equal, so float frame times summing to a duration
// (25 x 0.02f is a hair under 0.5) end the tween on that frame.
inline constexpr double TWEEN_TIME_EPSILON = 1e-5;

enum class TweenMode : std::uint8_t {
    Sequence,    // a timeline of other tweens and callbacks
    Components,  // 1 to 4 floats, interpolated one by one
    Rotation,    // a quaternion, the shortest way
    Path,        // a position along a path, with an optional orientation
    Shake,       // a rotation offset through random waypoints and back to rest
};

// Ordered so one frame's step of a running tween touches as few cache lines as it can.
struct TweenRecord {
    double position = 0.0;    // seconds since the tween began, delay included
    double fastUntil = -1.0;  // before this position the next step has no event to handle
    double loopBase = 0.0;    // position where the current loop began
    float duration = 0.0f;    // one loop, seconds; for a sequence its timeline length
    float delay = 0.0f;
    float invDuration = 0.0f;  // 1 / duration, 0 for an instant tween
    int loops = 1;  // -1: endless
    int loopIndex = 0;
    std::uint32_t generation = 0;
    std::uint32_t parent = TWEEN_NONE;
    Ease ease = DEFAULT_EASE;
    TweenMode mode = TweenMode::Components;
    LoopStyle loopType = LoopStyle::Restart;
    std::uint8_t components = 1;
    bool inUse = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    bool fromApplied = false;  // start and end were fixed by From()
    bool hasOnUpdate = false;
    float start[4] = {0, 0, 0, 0};
    float end[4] = {0, 0, 0, 0};  // before the start: the target as given (relative or absolute)
    float overshoot = EASE_DEFAULT_PARAM;
    float period = EASE_DEFAULT_PARAM;
    std::uint32_t stamp = 0;  // changes at every move, so a move can tell that a callback moved it again
    TweenTarget target;
    TweenSetter setter;
};

struct SequenceEntry {
    double start = 0.0;
    double length = 0.0;                // the child's delay plus all its loops
    std::uint32_t child = TWEEN_NONE;  // TWEEN_NONE: a callback entry
    TweenCallback callback;
};

struct TweenExtras {
    TweenGetter getter;
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    // Sequence timeline, ordered by start time.
    std::vector<SequenceEntry> entries;
    double length = 0.0;         // timeline length, summed in double so long sequences do not drift
    double lastStart = 0.0;      // where the last added tween starts, for Join
    double timelineTime = -1.0;  // playhead within the loop, -1 before the first element
    int timelineLoop = 0;
    // Path: the authored points; shake: the rotation offsets (degrees) of its waypoints.
    std::vector<glm::vec3> points;
    PathOptions pathOptions;
    TweenPath path;
};

}  // namespace engine
