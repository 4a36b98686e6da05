#pragma once
// The autoplay bot's use of its rewards: whenever the menu offers spins or
// chests, it opens the fortune wheel and spins until no spin is left, then
// opens the single chest once per chest, all by taps, as a person would.
// It prints "wheel item=NAME segment=K wallet=W" when the wheel has come to
// rest (K read from the wheel's angle, the segment under the pointer) and
// "chest item=NAME wallet=W" once the open chest shows its item (NAME is the
// item's asset name).
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Button;
class InputState;
}  // namespace engine

namespace splashrun {
using namespace engine;

class ChestDrop;
class WheelSpinDrop;

class DropsBot {
public:
    // A person needs a moment to read a screen before tapping it.
    static constexpr double TAP_DELAY = 0.6;
    // Seconds without a tap or a result after which the rewards are given up
    // for the run (a screen that never offers its control).
    static constexpr double GIVE_UP_AFTER = 30.0;

    // True while it has the pointer: a reward screen is open, or the menu
    // shows with something to use.
    bool Poll(double now, InputState& state);
    // Nothing left to use and no reward screen open, or given up.
    bool Settled() const;

private:
    Button* Wanted() const;
    // True when it printed a result.
    bool ReportRests();
    void Tap(Button& button, InputState& state);

    Ref<WheelSpinDrop> _wheelDrop;
    Ref<ChestDrop> _chestDrop;
    int _restsReported = 0;
    int _chestsReported = 0;
    double _progressAt = 0.0;  // the last tap or result
    bool _gaveUp = false;
    double _readySince = -1.0;
    const Button* _readyButton = nullptr;
    bool _pressing = false;
    glm::vec2 _pointer{0.0f};
};

}  // namespace splashrun
