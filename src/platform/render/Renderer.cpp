/*
 * Builds the GL drawers for a window and directs each frame to either the window or an off-screen
 * target. Create makes the target only for a hidden window, and from then on its presence decides
 * how BeginPicture, Present and ReadPixels behave.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Screenshot.h"
#include "platform/window/Window.h"

#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<Renderer> Renderer::Create(Window& window, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer(window));
    if (!renderer->_shaders.Build(error)) return nullptr;
    renderer->_font = Font::Load(Font::DEFAULT_PATH, error);
    if (!renderer->_font) return nullptr;
    if (window.hidden()) {
        // Headless pictures are the window's logical size, whatever the screen's density.
        const glm::ivec2 size = window.size();
        renderer->_target = Framebuffer::Create(size.x, size.y, error);
        if (!renderer->_target) return nullptr;
    }
    renderer->_world = std::make_unique<ForwardRenderer>(renderer->_shaders);
    renderer->_ui = std::make_unique<Renderer2D>(renderer->_shaders);
    // Set only once every step has succeeded, so a failed Create leaves Current() as it was.
    _current = renderer.get();
    return renderer;
}

Renderer::~Renderer() {
    // Checked because a renderer dropped halfway through Create, or an older one, must not clear
    // another's registration.
    if (_current == this) _current = nullptr;
}

glm::ivec2 Renderer::BeginPicture() {
    if (_target) {
        _target->Bind();
        _size = {_target->width(), _target->height()};
    } else {
        _size = _window.drawableSize();
        Framebuffer::BindDefault(_size.x, _size.y);
    }
    return _size;
}

void Renderer::Present() {
    if (_target) {
        glFlush();
        return;
    }
    _window.Swap();
}

TextureData Renderer::ReadPixels() {
    // A zero width means no picture has been begun, so one is bound here to get a size.
    if (_size.x == 0) BeginPicture();
    if (_target) _target->Bind();
    else glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return Screenshot::ReadPixels(_size.x, _size.y);
}

bool Renderer::SaveScreenshot(const std::string& path, std::string& error) {
    return Screenshot::Save(ReadPixels(), path, error);
}

}  // namespace engine
