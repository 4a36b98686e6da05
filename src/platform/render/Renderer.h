#pragma once
// The game's GL device on a window: shaders, meshes and textures, the 3D and 2D drawers,
// the default font, and, for a hidden window, the off-screen picture headless runs draw
// into. One per process; scenes reach it through Current().
//
// The app's frame: MainLoop::RunFrame (its render stage draws the active scene through
// RenderSystem) -> SaveScreenshot when one is due -> Present.
#include "platform/render/DrawStats.h"
#include "platform/render/Font.h"
#include "platform/render/ForwardRenderer.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/TextureData.h"

#include <memory>
#include <string>

namespace engine {

class Window;

class Renderer {
public:
    // nullptr with `error` when shaders, the font or the off-screen target fail.
    static std::unique_ptr<Renderer> Create(Window& window, std::string& error);
    static Renderer* Current() { return _current; }
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Binds the picture (window back buffer or off-screen target) for this frame's drawing;
    // follows window resizes. RenderSystem calls it; returns the size in pixels.
    glm::ivec2 BeginPicture();
    // Shows the frame: swaps a visible window; an off-screen picture just stays.
    void Present();
    // The picture drawn so far this frame, rows top-down. Call before Present.
    TextureData ReadPixels();
    bool SaveScreenshot(const std::string& path, std::string& error);

    ForwardRenderer& world() { return *_world; }
    Renderer2D& ui() { return *_ui; }
    RenderResources& resources() { return _resources; }
    const ShaderLibrary& shaders() const { return _shaders; }
    const Font& defaultFont() const { return *_font; }
    glm::ivec2 pictureSize() const { return _size; }
    bool offscreen() const { return _target != nullptr; }

private:
    explicit Renderer(Window& window) : _window(window) {}
    Window& _window;
    ShaderLibrary _shaders;
    RenderResources _resources;
    std::unique_ptr<ForwardRenderer> _world;
    std::unique_ptr<Renderer2D> _ui;
    std::unique_ptr<Font> _font;
    std::unique_ptr<Framebuffer> _target;
    glm::ivec2 _size{0};
    static inline Renderer* _current = nullptr;
};

}  // namespace engine
