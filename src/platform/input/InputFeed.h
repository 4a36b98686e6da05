#pragma once
// Applies the frame's input at the start of each frame, before anything that
// reads Input. Create it on the scene before the UiSystem:
//   scene.GetSystem<InputFeed>();
// The window's event pump queues SDL events (SdlInputFeed) before
// MainLoop::RunFrame; a script installed with Input::SetSource is polled
// here against Time::RealSeconds(), the run's clock, which a time scale of
// 0 does not stop, so a script can still press buttons on a paused screen.
#include "platform/scene/SceneSystem.h"

#include <cstdint>

namespace engine {

class InputFeed final : public SceneSystem {
public:
    void BeginFrame(float unscaledDt) override { FeedOnce(); }
    // Feeds the current frame unless already done; systems that need this
    // frame's input call it first, whatever order the systems run in.
    void FeedOnce();

private:
    uint64_t _fedFrame = UINT64_MAX;
};

}  // namespace engine
