/*
 * Starts the input frame at most once per frame count, however many callers ask.
 */
#include "platform/input/InputFeed.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"

namespace engine {

void InputFeed::FeedOnce() {
    if (_fedFrame == Time::FrameCount()) return;
    _fedFrame = Time::FrameCount();
    Input::BeginFrame(Time::RealSecondsExact());
}

}  // namespace engine
