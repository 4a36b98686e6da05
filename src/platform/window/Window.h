#pragma once
// The SDL2 window with its OpenGL 3.3 core context (functions loaded by libepoxy).
// Open() never crashes on a machine without a display or without GL 3.3: it returns
// nullptr and fills `error` with one line that says what went wrong and what to try.
#include "platform/window/WindowOptions.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Window {
public:
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    // True when SDL can reach a video device at all (a display, or Xvfb).
    static bool DisplayAvailable();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Swap();
    // Makes this window's GL context the current one (after another window took it).
    void MakeCurrent();
    // Size in logical points (what the OS calls the window size) and in drawable pixels
    // (larger on high-DPI screens). GL viewports use the pixel size.
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    bool hidden() const { return _hidden; }
    // "OpenGL 4.5 (Core Profile) Mesa 22.3.6 / llvmpipe" style description for the log.
    const std::string& glDescription() const { return _glDescription; }
    SDL_Window* sdlWindow() const { return _window; }
    void* glContext() const { return _context; }

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _hidden = false;
    std::string _glDescription;
};

}  // namespace engine
