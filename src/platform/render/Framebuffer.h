#pragma once
// An off-screen colour (RGBA8) + depth target; headless runs and tests draw into one.
#include <memory>
#include <string>

namespace engine {

class Framebuffer {
public:
    // nullptr (and `error`) when the driver refuses the target.
    static std::unique_ptr<Framebuffer> Create(int width, int height, std::string& error);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Binds for drawing and sets the viewport to the whole target.
    void Bind() const;
    static void BindDefault(int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }

private:
    Framebuffer() = default;
    unsigned _fbo = 0, _color = 0, _depth = 0;
    int _width = 0, _height = 0;
};

}  // namespace engine
