#pragma once
// A hidden window's GL context shared by the GL tests, with the built-in shaders and an
// off-screen target. Tests draw into the target and read the pixels back.
#include "platform/render/Framebuffer.h"
#include "platform/render/ShaderLibrary.h"
#include "platform/render/TextureData.h"
#include "platform/window/Window.h"

#include <memory>
#include <string>

using namespace engine;

class OffscreenGl {
public:
    // Opens the context once per process; fails the calling test when it cannot.
    static OffscreenGl& Get();
    ShaderLibrary& shaders() { return _shaders; }
    // Hidden, 180 x 320 (portrait), so a Renderer made on it draws 180 x 320 pictures.
    Window& window() { return *_window; }
    // A fresh target of this size, bound for drawing.
    Framebuffer& Target(int width, int height);
    TextureData Read();
    // Writes the picture to $SPLASHRUN_PICTURES_DIR/<name>.png when that variable is set,
    // so a developer can look at what the tests rendered.
    static void Keep(const TextureData& picture, const std::string& name);

    std::string error;

private:
    std::unique_ptr<Window> _window;
    ShaderLibrary _shaders;
    std::unique_ptr<Framebuffer> _target;
};
