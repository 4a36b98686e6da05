#pragma once
// Empties the window's event queue once a frame, before the frame runs: the
// developer overlay takes what it uses (F1, clicks on its windows), the rest
// becomes input. Closing the window or pressing Esc asks the run to end.
#include "platform/input/SdlInputFeed.h"

namespace engine {

class DevOverlay;
class InputState;

class EventPump {
public:
    // False once the player asked to quit. `overlay` may be null.
    bool Pump(InputState& input, DevOverlay* overlay);

private:
    SdlInputFeed _feed;
};

}  // namespace engine
