/*
 * Opens an SDL window and its GL context in a fixed order: video subsystem, attributes, window,
 * context, version check, and only then the swap interval and GL strings, which need a current
 * context. A step that fails writes `error` and returns null, and the destructor frees whatever
 * had been made by then.
 */
#include "platform/window/Window.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <fmt/format.h>

namespace engine {

namespace {
constexpr const char* HEADLESS_HINT = "run with --headless to play without a window";

bool InitVideo(std::string& error) {
    // SDL counts subsystem initialisations, so this check keeps repeated calls from adding more.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot open a window: no display ({}); {}", SDL_GetError(), HEADLESS_HINT);
        return false;
    }
    return true;
}

const char* GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on an error, and fmt cannot format a null C string.
    return text ? text : "?";
}
}  // namespace

// On success the video subsystem stays up, so a later Open skips the initialisation.
bool Window::DisplayAvailable() {
    std::string ignored;
    return InitVideo(ignored);
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!InitVideo(error)) return nullptr;

    // SDL reads these attributes while creating the window and context, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;

    // The constructor is private, which rules out std::make_unique; from here on an early return
    // cleans up through the destructor.
    std::unique_ptr<Window> window(new Window());
    window->_hidden = options.hidden;
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->_window) {
        error = fmt::format("cannot open a window: {}; {}", SDL_GetError(), HEADLESS_HINT);
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = fmt::format("cannot open a window: OpenGL 3.3 core is not available ({}); {}", SDL_GetError(),
                            HEADLESS_HINT);
        return nullptr;
    }
    // epoxy gives the version as major * 10 + minor, so 3.3 is 33 and 4.5 is 45. It asks the
    // current context, which SDL_GL_CreateContext has just set.
    if (epoxy_gl_version() < 33) {
        error = fmt::format("cannot open a window: OpenGL 3.3 core is not available (got {}); {}",
                            GlString(GL_VERSION), HEADLESS_HINT);
        return nullptr;
    }
    // Off-screen pictures must not wait for a display refresh.
    SDL_GL_SetSwapInterval(options.vsync && !options.hidden ? 1 : 0);
    window->_glDescription = fmt::format("OpenGL {} / {}", GlString(GL_VERSION), GlString(GL_RENDERER));
    Log::Info("window {}x{} ({}), {}", options.width, options.height, options.hidden ? "hidden" : "shown",
              window->_glDescription);
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for; either is null when Open gave up
    // halfway.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

void Window::Swap() { SDL_GL_SwapWindow(_window); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(_window, _context); }

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(_window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(_window, &s.x, &s.y);
    return s;
}

}  // namespace engine
