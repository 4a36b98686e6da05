#pragma once
// Chainable settings of a tween or sequence: `manager.To(...).WithEase(Ease::InSine).WithDelay(1)`.
// Settings belong before the tween starts (and before it joins a sequence).
#include "platform/tween/TweenControl.h"

#include <utility>

namespace engine {

template <class Self>
class TweenHandle : public TweenControl {
public:
    Self& WithEase(Ease ease, float overshoot = EASE_DEFAULT_PARAM, float period = EASE_DEFAULT_PARAM) {
        ChangeEase(ease, overshoot, period);
        return Me();
    }
    Self& WithDelay(float seconds) {
        ChangeDelay(seconds);
        return Me();
    }
    // loops: number of runs, -1 endless (not allowed inside a sequence).
    Self& WithLoops(int loops, LoopStyle type = LoopStyle::Restart) {
        ChangeLoops(loops, type);
        return Me();
    }
    // The end is an offset from the value the target has when the tween starts.
    Self& AsRelative(bool relative = true) {
        ChangeRelative(relative);
        return Me();
    }
    // True: advances with real time, untouched by the time scale.
    Self& UseRealTime(bool unscaled) {
        ChangeUnscaled(unscaled);
        return Me();
    }
    // Turns the tween around: the target jumps to the given end now and tweens back to
    // its current value. Call AsRelative before From when both are wanted.
    Self& From() {
        MakeFrom();
        return Me();
    }
    template <class F>
    Self& OnBegin(F&& f) {
        SetCallback(Event::Start, TweenCallback(std::forward<F>(f)));
        return Me();
    }
    template <class F>
    Self& OnEachFrame(F&& f) {
        SetCallback(Event::Update, TweenCallback(std::forward<F>(f)));
        return Me();
    }
    // After each loop, the last one included.
    template <class F>
    Self& OnLoopDone(F&& f) {
        SetCallback(Event::StepComplete, TweenCallback(std::forward<F>(f)));
        return Me();
    }
    template <class F>
    Self& OnDone(F&& f) {
        SetCallback(Event::Complete, TweenCallback(std::forward<F>(f)));
        return Me();
    }

protected:
    using TweenControl::TweenControl;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace engine
