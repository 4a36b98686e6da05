#pragma once
// The operations shared by Tween and Sequence handles. A handle names a pooled tween by
// slot and generation: once the tween has ended and its slot is reused, the handle
// reads as inactive and every operation on it does nothing.
#include "platform/tween/Ease.h"
#include "platform/tween/LoopStyle.h"
#include "platform/tween/TweenRecord.h"

#include <cstdint>

namespace engine {

struct TweenId {
    std::uint32_t index = TWEEN_NONE;
    std::uint32_t generation = 0;
    std::uint16_t manager = 0;
    std::uint16_t managerGeneration = 0;
    bool operator==(const TweenId&) const = default;
};

class TweenControl {
public:
    // Created, not killed, not finished (a nested tween is active while its sequence runs).
    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused
    // Without completing: stops where it stands, no further callbacks. With: jumps to the
    // end value (of the current loop when endless) and fires the completion callbacks.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // 0..1 of the whole run (includeLoops) or of the current loop; 0 for a dead handle.
    float ElapsedPercentage(bool includeLoops = true) const;
    // Seconds without the delay; infinity for endless loops when includeLoops.
    float Duration(bool includeLoops = true) const;
    TweenId id() const { return _id; }
    bool operator==(const TweenControl& other) const { return _id == other._id; }

protected:
    TweenControl() = default;
    explicit TweenControl(TweenId id) : _id(id) {}

    enum class Event : std::uint8_t { Start, Update, StepComplete, Complete };
    void ChangeEase(Ease ease, float overshoot, float period);
    void ChangeDelay(float seconds);
    void ChangeLoops(int loops, LoopStyle type);
    void ChangeRelative(bool relative);
    void ChangeUnscaled(bool unscaled);
    void MakeFrom();
    void SetCallback(Event event, TweenCallback&& callback);

    TweenId _id;
};

}  // namespace engine
