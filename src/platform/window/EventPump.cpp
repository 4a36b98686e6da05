/*
 * Polls SDL events until the queue is empty or one asks to quit; quitting is tested before the
 * overlay, so the overlay cannot swallow Esc.
 */
#include "platform/window/EventPump.h"

#include "platform/devtools/DevOverlay.h"

#include <SDL.h>

namespace engine {

bool EventPump::Pump(InputState& input, DevOverlay* overlay) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) return false;
        if (overlay && overlay->HandleEvent(event)) continue;
        _feed.Handle(event, input);
    }
    return true;
}

}  // namespace engine
