#pragma once
// Moves tweens and sequences along their time, writes their values and fires their
// callbacks. Every callback may kill, complete or create tweens: after each one the
// player checks that the tween it is moving is still live and was not moved meanwhile.
#include "platform/tween/TweenPool.h"

#include <cstdint>
#include <vector>

namespace engine {

class TweenPlayer {
public:
    // Killed top-level tweens are appended to `doomed`; their owner releases them.
    TweenPlayer(TweenPool& pool, std::vector<std::uint32_t>& doomed) : _pool(pool), _doomed(doomed) {}

    // One frame of a top-level tween: dt seconds further on.
    void Step(std::uint32_t index, double dt);
    // To `position` seconds since the tween began (delay included), with callbacks.
    void Goto(std::uint32_t index, double position);
    // To the end (of the current loop for endless tweens) with callbacks, then killed.
    void Complete(std::uint32_t index);
    void MarkKilled(std::uint32_t index);
    // From() before the start: the target jumps to `from` now and tweens to where it was.
    void ApplyFrom(std::uint32_t index);

    // Full length: delay plus all loops (one loop for endless tweens).
    static double Length(const TweenRecord& record);

private:
    void GotoValue(std::uint32_t index, double position);
    void GotoSequence(std::uint32_t index, double position);
    bool MoveTimeline(std::uint32_t index, double to, std::uint32_t stamp);
    void ResetChildren(std::uint32_t index);
    bool StartUp(std::uint32_t index, void* target);
    void Apply(std::uint32_t index, void* target, int loop, double tau);
    // Runs the callback unless silent; false when the tween was killed or moved by it.
    bool Fire(std::uint32_t index, TweenCallback& callback, std::uint32_t stamp);

    TweenPool& _pool;
    std::vector<std::uint32_t>& _doomed;
    std::vector<glm::vec3> _scratch;  // path control points, reused
    int _silent = 0;
};

}  // namespace engine
