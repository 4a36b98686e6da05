#pragma once
// A delayed routine written as a C++20 coroutine:
//   Routine RestartLevel() { co_await WaitForSeconds(1); Rebuild(); }
// started with Component::StartRoutine and advanced by the scene's scheduler.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

// Constructors rather than aggregates: WaitForSeconds(1) then builds with every compiler.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;  // scaled game time
};
struct WaitForRealSeconds {
    explicit WaitForRealSeconds(float s) : seconds(s) {}
    float seconds;  // unscaled real time
};
struct WaitForFrameEnd {};
struct NextFrame {};

class Routine {
public:
    enum class WaitKind { NextFrame, ScaledUntil, RealtimeUntil, EndOfFrame };
    struct Wait {
        WaitKind kind = WaitKind::NextFrame;
        double until = 0.0;
        uint64_t frame = 0;  // frame in which the wait began
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForRealSeconds w);
        std::suspend_always await_transform(WaitForFrameEnd);
        std::suspend_always await_transform(NextFrame);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

}  // namespace engine
