#pragma once
// What a screen's part of the bot wants this frame: `busy` keeps the rest of
// the bot from acting (the screen is up, or something on it is still
// playing); `tap` is the button to tap, once it has been read.
namespace engine {
class Button;
}

namespace splashrun {

struct BotChoice {
    bool busy = false;
    engine::Button* tap = nullptr;
};

}  // namespace splashrun
