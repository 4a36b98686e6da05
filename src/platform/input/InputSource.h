#pragma once

namespace engine {

// Something that produces input by the clock: a replayed script, a bot.
// Polled once a frame, before the frame's events are applied.
class InputState;

class InputSource {
public:
    virtual ~InputSource() = default;
    // Queues every event due at or before `now` (seconds since the run began).
    virtual void Poll(double now, InputState& state) = 0;
    // True once the source has nothing more to give.
    virtual bool finished() const { return false; }
};

}  // namespace engine
