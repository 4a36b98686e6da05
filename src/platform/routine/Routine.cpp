/*
 * Turns each co_await in a routine into a wait record on its promise, which the scheduler reads to
 * decide when to resume it. An exception that escapes a routine is logged here and goes no
 * further.
 */
#include "platform/routine/Routine.h"

#include "platform/log/Log.h"
#include "platform/loop/Time.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("A routine stopped on an error: {}", e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // The deadline is absolute: waiting 2 s at clock 10.5 stores 12.5.
    wait = {WaitKind::ScaledUntil, Time::SecondsExact() + w.seconds, Time::FrameCount()};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForRealSeconds w) {
    wait = {WaitKind::RealtimeUntil, Time::RealSecondsExact() + w.seconds, Time::FrameCount()};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFrameEnd) {
    wait = {WaitKind::EndOfFrame, 0.0, Time::FrameCount()};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    // The scheduler resumes it once the frame count exceeds this one.
    wait = {WaitKind::NextFrame, 0.0, Time::FrameCount()};
    return {};
}

}  // namespace engine
