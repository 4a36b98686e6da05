/*
 * Derives the loop, the eased value and the callbacks due from a tween's position in time. Step
 * takes a short way while no event can fall on the move; otherwise Goto handles a value directly,
 * or moves a sequence's timeline, which calls Goto again for its children. The first move past the
 * delay starts the tween and fixes its start and end values, which later loops reuse. Record
 * references are held across callbacks, which relies on the pool never moving its blocks.
 */
#include "platform/tween/TweenPlayer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Folds all negative counts into -1 and treats 0 as one loop.
int LoopCount(const TweenRecord& r) { return r.loops < 0 ? -1 : std::max(1, r.loops); }

// The stored order is x, y, z, w, but the glm constructor takes w first.
glm::quat ReadQuat(const float* f) { return glm::quat(f[3], f[0], f[1], f[2]); }

void WriteQuat(float* f, const glm::quat& q) {
    f[0] = q.x;
    f[1] = q.y;
    f[2] = q.z;
    f[3] = q.w;
}

// Euler degrees applied z, then x, then y, as the transforms do.
glm::quat FromEulerDegrees(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace

// A delay of 0.5 with three loops of 2 seconds gives 6.5.
double TweenPlayer::Length(const TweenRecord& r) {
    return static_cast<double>(r.delay) + static_cast<double>(r.duration) * std::max(1, r.loops);
}

void TweenPlayer::MarkKilled(std::uint32_t index) {
    TweenRecord& r = _pool.Hot(index);
    // The early return keeps an index from entering _doomed twice.
    if (r.killed) return;
    r.killed = true;
    r.fastUntil = -1.0;
    // A nested tween stays in its sequence's slot list; the sequence frees it.
    if (r.parent == TWEEN_NONE) _doomed.push_back(index);
}

// A muted callback still goes through the check, so silent moves follow the same control flow as
// audible ones.
bool TweenPlayer::Fire(std::uint32_t index, TweenCallback& callback, std::uint32_t stamp) {
    if (callback && _silent == 0) callback();
    const TweenRecord& r = _pool.Hot(index);
    return !r.killed && r.stamp == stamp;
}

void TweenPlayer::Step(std::uint32_t index, double dt) {
    TweenRecord& r = _pool.Hot(index);
    double next = r.position + dt;
    // Only GotoValue raises fastUntil, and only for a started top-level value tween, so sequences
    // and tweens still in their delay go through Goto.
    if (next < r.fastUntil) {
        // Mid-loop: no start, loop end or completion can happen on this step.
        void* target = nullptr;
        if (r.target.resolve) {
            target = r.target.resolve(r.target);
            if (!target) {
                MarkKilled(index);
                return;
            }
        }
        r.position = next;
        Apply(index, target, r.loopIndex, next - r.loopBase);
        // The flag sits in the hot record, so a tween without an update callback needs no read of
        // the cold one here.
        if (r.hasOnUpdate) {
            TweenCallback& onUpdate = _pool.Cold(index).onUpdate;
            if (onUpdate) onUpdate();
        }
        return;
    }
    Goto(index, next);
}

void TweenPlayer::Goto(std::uint32_t index, double position) {
    if (_pool.Hot(index).mode == TweenMode::Sequence) GotoSequence(index, position);
    else GotoValue(index, position);
}

void TweenPlayer::Complete(std::uint32_t index) {
    TweenRecord& r = _pool.Hot(index);
    if (r.killed) return;
    // Moving to the end of the delay first runs the start-up and puts the tween on loop 0. That
    // move can already finish or kill it, hence the second check.
    if (!r.started) {
        Goto(index, r.delay);
        if (r.killed) return;
    }
    // Gives an endless tween a finite count that ends with the loop it is in: on loop index 3 it
    // becomes four loops, and Length then covers exactly those.
    if (r.loops < 0) {
        int current = r.mode == TweenMode::Sequence ? _pool.Cold(index).timelineLoop : r.loopIndex;
        r.loops = current + 1;
    }
    Goto(index, Length(r));
    // A nested tween is not auto-killed by its completion; Complete() ends it as well.
    MarkKilled(index);
}

// On entry `end` holds the from value; afterwards `start` holds it and `end` holds the value read
// from the target. With a current value of 10 and a relative from of 3, the tween runs from 13 to
// 10. A dead target leaves the record unchanged.
void TweenPlayer::ApplyFrom(std::uint32_t index) {
    TweenRecord& r = _pool.Hot(index);
    void* target = r.target.Resolve();
    if (r.target.IsDead()) return;
    TweenExtras& x = _pool.Cold(index);
    TweenValue current;
    if (x.getter) x.getter(target, current);
    if (r.mode == TweenMode::Rotation) {
        glm::quat now = ReadQuat(current.v);
        glm::quat from = ReadQuat(r.end);
        WriteQuat(r.start, r.relative ? now * from : from);
        WriteQuat(r.end, now);
    } else {
        for (int c = 0; c < r.components; ++c) {
            r.start[c] = r.relative ? current.v[c] + r.end[c] : r.end[c];
            r.end[c] = current.v[c];
        }
    }
    r.fromApplied = true;
    TweenValue value;
    for (int c = 0; c < 4; ++c) value.v[c] = r.start[c];
    if (r.setter) r.setter(target, value);
}

bool TweenPlayer::StartUp(std::uint32_t index, void* target) {
    TweenRecord& r = _pool.Hot(index);
    TweenExtras& x = _pool.Cold(index);
    // ApplyFrom has already fixed both ends; reading the target again would take the from value it
    // wrote for the current one.
    if (r.fromApplied || r.mode == TweenMode::Sequence) return true;
    TweenValue current;
    if (x.getter) x.getter(target, current);
    switch (r.mode) {
    case TweenMode::Components:
        for (int c = 0; c < r.components; ++c) {
            r.start[c] = current.v[c];
            // Turns a relative end into an absolute one, so this may run only once per tween; the
            // started flag sees to that.
            if (r.relative) r.end[c] += current.v[c];
        }
        break;
    case TweenMode::Rotation: {
        glm::quat now = ReadQuat(current.v);
        WriteQuat(r.start, now);
        if (r.relative) WriteQuat(r.end, now * ReadQuat(r.end));
        break;
    }
    // The current position becomes the first control point. Relative points are offsets from that
    // position, not from one another.
    case TweenMode::Path: {
        glm::vec3 now(current.v[0], current.v[1], current.v[2]);
        _scratch.clear();
        _scratch.push_back(now);
        for (const glm::vec3& p : x.points) _scratch.push_back(r.relative ? now + p : p);
        x.path.Build(x.pathOptions.type, _scratch, x.pathOptions.resolution);
        break;
    }
    case TweenMode::Shake:
        for (int c = 0; c < 4; ++c) r.start[c] = current.v[c];
        break;
    case TweenMode::Sequence: break;
    }
    return true;
}

// `tau` is the time within the loop, from 0 to the duration. An instant tween has invDuration 0
// and goes straight to t = 1.
void TweenPlayer::Apply(std::uint32_t index, void* target, int loop, double tau) {
    TweenRecord& r = _pool.Hot(index);
    float t = r.invDuration > 0.0f ? static_cast<float>(tau) * r.invDuration : 1.0f;
    // Odd loops of a yoyo run backwards, so one with two loops finishes on its start value.
    if (r.loopType == LoopStyle::Yoyo && (loop & 1)) t = 1.0f - t;
    float e = r.ease == Ease::Linear ? std::clamp(t, 0.0f, 1.0f) : EaseValue(r.ease, t, r.overshoot, r.period);
    TweenValue value;
    switch (r.mode) {
    case TweenMode::Components:
        if (r.loopType == LoopStyle::Incremental) {
            // Each loop continues where the last ended: from 0 to 10, halfway through loop index
            // 2, k is 2.5 and the value 25.
            float k = e + static_cast<float>(loop);
            for (int c = 0; c < r.components; ++c) value.v[c] = r.start[c] + (r.end[c] - r.start[c]) * k;
        } else if (e == 1.0f) {
            // Copies the end, since start + (end - start) can miss it by a rounding error.
            for (int c = 0; c < r.components; ++c) value.v[c] = r.end[c];
        } else {
            for (int c = 0; c < r.components; ++c) value.v[c] = r.start[c] + (r.end[c] - r.start[c]) * e;
        }
        break;
    case TweenMode::Rotation: {
        glm::quat q = e == 1.0f ? ReadQuat(r.end) : e == 0.0f ? ReadQuat(r.start)
                                                             : glm::slerp(ReadQuat(r.start), ReadQuat(r.end), e);
        WriteQuat(value.v, q);
        break;
    }
    case TweenMode::Path: {
        const TweenExtras& x = _pool.Cold(index);
        glm::vec3 p = x.path.Sample(e);
        value.v[0] = p.x;
        value.v[1] = p.y;
        value.v[2] = p.z;
        if (x.pathOptions.orientation != PathOrientation::None) {
            glm::vec3 d = x.path.Direction(e, x.pathOptions.lookAhead);
            if (x.pathOptions.orientation == PathOrientation::TopDown2D && (d.x != 0.0f || d.y != 0.0f)) {
                // atan2 measures from +x while the target's front is +y. Travel along +x gives 0 -
                // 90 degrees, which turns +y onto +x.
                float angle = std::atan2(d.y, d.x) - glm::radians(90.0f);
                value.orientation = glm::angleAxis(angle, glm::vec3(0, 0, 1));
                value.hasOrientation = true;
            } else if (x.pathOptions.orientation == PathOrientation::LookAhead && glm::length(d) > 0.0f) {
                // An up vector parallel to the direction leaves the look rotation undefined, so
                // nearly vertical travel uses +z as up.
                glm::vec3 up = std::abs(d.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
                value.orientation = glm::quatLookAtLH(d, up);
                value.hasOrientation = true;
            }
        }
        break;
    }
    case TweenMode::Shake: {
        // Equal time per waypoint, straight between them, from rest through each offset.
        const std::vector<glm::vec3>& points = _pool.Cold(index).points;
        glm::vec3 offset(0.0f);
        if (!points.empty() && e > 0.0f && e < 1.0f) {
            // With four offsets and e = 0.6, u is 2.4: segment 2, 0.4 of the way from the second
            // offset to the third.
            float u = e * static_cast<float>(points.size());
            std::size_t segment = std::min(static_cast<std::size_t>(u), points.size() - 1);
            float f = u - static_cast<float>(segment);
            glm::vec3 from = segment == 0 ? glm::vec3(0.0f) : points[segment - 1];
            offset = from + (points[segment] - from) * f;
        } else if (!points.empty() && e >= 1.0f) {
            offset = points.back();
        }
        // Multiplying on the right applies the offset in the start rotation's own axes.
        WriteQuat(value.v, ReadQuat(r.start) * FromEulerDegrees(offset));
        break;
    }
    case TweenMode::Sequence: return;
    }
    if (r.setter) r.setter(target, value);
}

void TweenPlayer::GotoValue(std::uint32_t index, double position) {
    TweenRecord& r = _pool.Hot(index);
    // The new stamp also tells an outer move of the same tween, still waiting in Fire, that it has
    // been overtaken and must stop.
    std::uint32_t stamp = ++r.stamp;
    void* target = nullptr;
    if (r.target.resolve) {
        target = r.target.resolve(r.target);
        if (!target) {
            MarkKilled(index);  // the target is gone: end quietly
            return;
        }
    }
    r.position = position;
    TweenExtras& x = _pool.Cold(index);
    if (!r.started) {
        if (position + TWEEN_TIME_EPSILON < r.delay) return;
        // The target is read when the delay ends, not when the tween is created, so changes made
        // during the delay count.
        StartUp(index, target);
        r.started = true;
        r.loopIndex = 0;
        if (!Fire(index, x.onStart, stamp)) return;
    }
    double play = std::max(0.0, position - r.delay);
    int loops = LoopCount(r);
    double total = loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(r.duration) * loops;
    if (loops > 0 && play >= total - TWEEN_TIME_EPSILON) {
        // A sequence may move a finished child to its end again; nothing is written or fired
        // twice.
        if (r.completed) return;
        int last = loops - 1;
        // Counts every loop a long step skipped: jumping from loop index 0 to the end of three
        // loops fires three step completions.
        int finished = last - r.loopIndex + 1;  // loops ending on this move
        r.loopIndex = last;
        r.completed = true;
        r.fastUntil = -1.0;
        Apply(index, target, last, r.duration);
        if (!Fire(index, x.onUpdate, stamp)) return;
        for (int i = 0; i < finished; ++i)
            if (!Fire(index, x.onStepComplete, stamp)) return;
        if (!Fire(index, x.onComplete, stamp)) return;
        // A nested tween stays alive after completing, so that its sequence can play it back or
        // loop it.
        if (r.parent == TWEEN_NONE) MarkKilled(index);
        return;
    }
    // A tween taken back from its end must be able to complete again.
    r.completed = false;
    // The epsilon moves on to the next loop when play falls a hair short of the boundary. A
    // duration near zero cannot be divided by, so there each move counts as one loop.
    int loop = r.duration > TWEEN_TIME_EPSILON
                   ? static_cast<int>(std::floor((play + TWEEN_TIME_EPSILON) / r.duration))
                   : r.loopIndex + 1;
    if (loops > 0) loop = std::min(loop, loops - 1);
    // Rounding up to the next loop can leave a slightly negative remainder: play 0.499995 with
    // duration 0.5 gives loop 1 and -0.000005, clamped to 0.
    double tau = std::clamp(play - static_cast<double>(r.duration) * loop, 0.0, static_cast<double>(r.duration));
    // Negative when the tween is played back, in which case no step completion fires.
    int crossed = loop - r.loopIndex;
    r.loopIndex = loop;
    r.loopBase = r.delay + static_cast<double>(r.duration) * loop;
    r.fastUntil = r.parent == TWEEN_NONE ? r.loopBase + r.duration - TWEEN_TIME_EPSILON : -1.0;
    Apply(index, target, loop, tau);
    if (!Fire(index, x.onUpdate, stamp)) return;
    for (int i = 0; i < crossed; ++i)
        if (!Fire(index, x.onStepComplete, stamp)) return;
}

void TweenPlayer::GotoSequence(std::uint32_t index, double position) {
    TweenRecord& r = _pool.Hot(index);
    TweenExtras& x = _pool.Cold(index);
    std::uint32_t stamp = ++r.stamp;
    r.position = position;
    if (!r.started) {
        if (position + TWEEN_TIME_EPSILON < r.delay) return;
        r.started = true;
        // A playhead before 0 lets callbacks placed at 0 fire on the first move.
        x.timelineTime = -1.0;
        x.timelineLoop = 0;
        if (!Fire(index, x.onStart, stamp)) return;
    }
    double d = x.length;
    double play = std::max(0.0, position - r.delay);
    int loops = LoopCount(r);
    bool complete = loops > 0 && play >= d * loops - TWEEN_TIME_EPSILON;
    if (complete && r.completed) return;
    int loop;
    if (complete) loop = loops - 1;
    else if (d > TWEEN_TIME_EPSILON) loop = static_cast<int>(std::floor((play + TWEEN_TIME_EPSILON) / d));
    else loop = x.timelineLoop + 1;
    if (loops > 0) loop = std::min(loop, loops - 1);
    double tau = complete ? d : std::clamp(play - d * loop, 0.0, d);
    bool yoyo = r.loopType == LoopStyle::Yoyo;
    // A reversing parent can take a nested looping sequence back across its loops:
    // the timeline is then simply played back.
    if (loop < x.timelineLoop) x.timelineLoop = loop;
    // Plays each crossed loop to its end, so a long step skips no child or callback. Odd yoyo
    // loops end at 0, the others at d.
    while (x.timelineLoop < loop) {
        if (!MoveTimeline(index, yoyo && (x.timelineLoop & 1) ? 0.0 : d, stamp)) return;
        if (!Fire(index, x.onStepComplete, stamp)) return;
        ++x.timelineLoop;
        r.loopIndex = x.timelineLoop;
        // A yoyo carries on from where the playhead stands; other styles rewind the children and
        // start over from before 0.
        if (!yoyo) {
            ResetChildren(index);
            x.timelineTime = -1.0;
        }
    }
    // A sequence without length counts as being at its end. Easing then bends the playhead itself,
    // so all children speed up and slow down together.
    double u = d > 0.0 ? tau / d : 1.0;
    if (yoyo && (x.timelineLoop & 1)) u = 1.0 - u;
    if (r.ease != Ease::Linear) u = EaseValue(r.ease, static_cast<float>(u), r.overshoot, r.period);
    if (!MoveTimeline(index, u * d, stamp)) return;
    if (!Fire(index, x.onUpdate, stamp)) return;
    r.completed = complete;
    if (!complete) return;
    if (!Fire(index, x.onStepComplete, stamp)) return;
    if (!Fire(index, x.onComplete, stamp)) return;
    if (r.parent == TWEEN_NONE) MarkKilled(index);
}

// Returns false once a callback has killed the sequence or moved it again; the caller must then
// stop, as its position is out of date.
bool TweenPlayer::MoveTimeline(std::uint32_t index, double to, std::uint32_t stamp) {
    TweenExtras& x = _pool.Cold(index);
    const TweenRecord& r = _pool.Hot(index);
    double from = x.timelineTime;
    x.timelineTime = to;
    // Started sequences refuse new elements, so the entries cannot move under us.
    std::vector<SequenceEntry>& entries = x.entries;
    if (to >= from) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SequenceEntry& e = entries[i];
            // Entries are ordered by start, so nothing after this one is due either.
            if (e.start > to + TWEEN_TIME_EPSILON) break;
            if (e.child == TWEEN_NONE) {
                // Leaving out `from` keeps a callback at 1.0, fired by a move from 0.5 to 1.0,
                // from firing again on the move from 1.0 to 1.5.
                if (from < e.start && e.start <= to + TWEEN_TIME_EPSILON) {
                    if (!Fire(index, e.callback, stamp)) return false;
                }
                continue;
            }
            const TweenRecord& child = _pool.Hot(e.child);
            // A completed child is skipped only if the playhead was already past its end.
            if (child.killed || (child.completed && from >= e.start + e.length)) continue;
            // Capping at the entry's length gives a child that the step overshoots its exact final
            // move.
            Goto(e.child, std::min(to - e.start, e.length));
            if (r.killed || r.stamp != stamp) return false;
        }
    } else {
        // Runs backwards so that, where children share a target, the earliest one writes last and
        // its value stands.
        for (std::size_t i = entries.size(); i-- > 0;) {
            SequenceEntry& e = entries[i];
            if (e.start > from) continue;
            if (e.child == TWEEN_NONE) {
                if (to <= e.start && e.start < from) {
                    if (!Fire(index, e.callback, stamp)) return false;
                }
                continue;
            }
            const TweenRecord& child = _pool.Hot(e.child);
            // A child that never started has written nothing, so there is nothing to take back.
            if (child.killed || !child.started) continue;
            Goto(e.child, std::clamp(to - e.start, 0.0, e.length));
            if (r.killed || r.stamp != stamp) return false;
        }
    }
    return true;
}

// Puts started children back to their start values without callbacks, last entry first for the
// same reason as backward play. They stay started, so the next loop neither reads the target again
// nor adds a relative end twice. `_silent` is a counter because a nested sequence can get here
// while an outer reset is running.
void TweenPlayer::ResetChildren(std::uint32_t index) {
    ++_silent;
    std::vector<SequenceEntry>& entries = _pool.Cold(index).entries;
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (entries[i].child == TWEEN_NONE) continue;
        const TweenRecord& child = _pool.Hot(entries[i].child);
        if (!child.started || child.killed) continue;
        Goto(entries[i].child, 0.0);
        if (child.mode == TweenMode::Sequence) {
            // Played again from before its first element, so its callbacks at 0 fire again.
            _pool.Cold(entries[i].child).timelineTime = -1.0;
            _pool.Cold(entries[i].child).timelineLoop = 0;
        }
    }
    --_silent;
}

}  // namespace engine
