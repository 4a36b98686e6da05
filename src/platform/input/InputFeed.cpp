#include "platform/input/InputFeed.h"

#include "platform/input/Input.h"
#include "platform/loop/Time.h"

void InputFeed::FeedOnce() {
    if (_fedFrame == Time::frameCount()) return;
    _fedFrame = Time::frameCount();
    Input::BeginFrame(Time::unscaledTimeAsDouble());
}
