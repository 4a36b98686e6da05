#pragma once
// Handle to a sequence: a timeline of tweens, intervals and callbacks. Elements are
// added before the sequence starts; a tween added to it is played by it from then on.
#include "platform/tween/TweenHandle.h"

#include <utility>

namespace engine {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}

    // At the end of the timeline so far.
    Sequence& Append(const TweenControl& tween);
    // At the same start as the tween added last.
    Sequence& Join(const TweenControl& tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const TweenControl& tween);
    Sequence& AppendInterval(float seconds);
    template <class F>
    Sequence& AppendCallback(F&& f) {
        AddCallback(-1.0, TweenCallback(std::forward<F>(f)));
        return *this;
    }
    template <class F>
    Sequence& InsertCallback(float seconds, F&& f) {
        AddCallback(seconds, TweenCallback(std::forward<F>(f)));
        return *this;
    }

private:
    // seconds < 0: at the end.
    void AddCallback(double seconds, TweenCallback&& callback);
};

}  // namespace engine
