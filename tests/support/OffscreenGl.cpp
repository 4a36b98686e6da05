/*
 * Sets up one window and its shaders on the first Get and shares them with later callers. Target
 * must be called before Read, which takes its size from the current target.
 */
#include "support/OffscreenGl.h"

#include "platform/render/Screenshot.h"

#include <cstdlib>

using namespace engine;

OffscreenGl& OffscreenGl::Get() {
    static OffscreenGl gl = [] {
        OffscreenGl made;
        WindowOptions options;
        options.hidden = true;
        options.width = 180;
        options.height = 320;
        made._window = Window::Open(options, made.error);
        // A shader failure drops the window too, so a null _window marks either failure.
        if (made._window && !made._shaders.Build(made.error)) made._window.reset();
        return made;
    }();
    return gl;
}

Framebuffer& OffscreenGl::Target(int width, int height) {
    // Asking for the same size again binds the existing framebuffer.
    if (!_target || _target->width() != width || _target->height() != height) {
        _target = Framebuffer::Create(width, height, error);
    }
    _target->Bind();
    return *_target;
}

TextureData OffscreenGl::Read() { return Screenshot::ReadPixels(_target->width(), _target->height()); }

void OffscreenGl::Keep(const TextureData& picture, const std::string& name) {
    const char* dir = std::getenv("SPLASHRUN_PICTURES_DIR");
    if (!dir) return;
    std::string ignored;
    Screenshot::Save(picture, std::string(dir) + "/" + name + ".png", ignored);
}
