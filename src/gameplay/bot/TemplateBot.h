#pragma once
// The autoplay bot's player for the physics runner template, acting only
// through the input: it taps to start, steers onto the nearest gem ahead
// (then onto the finish), taps next once the level-complete panel has
// played, and prints one line, after which the run is over:
// "template outcome=win resources=12 stars=3 game_seconds=14.2 wallet=0".
#include "platform/input/InputSource.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class InputState;
}

namespace splashrun {
using namespace engine;

class LevelControl;

class TemplateBot {
public:
    static constexpr double TAP_DELAY = 0.6;   // a moment to read a screen before tapping it
    static constexpr float LOOK_AHEAD = 25.0f;  // metres: gems further on wait their turn

    // False when the scene holds no template level, so the game's own play
    // goes on; true when it has acted for this frame.
    bool Poll(double now, InputState& state);
    // The outcome line is printed: the template's run is over.
    bool finished() const { return _finished; }

private:
    enum class Phase { Start, Run, Panel, Report };
    void Steer(const LevelControl& level, InputState& state);
    // Where the runner should be across the road: metres right of it now.
    std::optional<float> LateralError(const LevelControl& level) const;
    // Finger travel, pixels per frame, for `metres` of sideways correction.
    float FingerPixels(const LevelControl& level, float metres, const InputState& state) const;
    void Press(glm::vec2 at, InputState& state);
    void Release(InputState& state);
    void Report(const LevelControl& level);

    Ref<LevelControl> _level;
    Phase _phase = Phase::Start;
    double _since = -1.0;  // when the current phase began waiting
    double _completedAt = 0.0;
    bool _held = false;
    bool _finished = false;
    glm::vec2 _pointer{0.0f};
};

}  // namespace splashrun
