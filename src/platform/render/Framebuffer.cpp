/*
 * Builds a colour and depth-stencil target in GL and switches drawing between it and framebuffer
 * 0. Create returns the sole owner of three GL names, which the destructor deletes, so both need a
 * current GL context. Bind and BindDefault set the viewport too, because GL keeps it separately
 * from the framebuffer binding.
 */
#include "platform/render/Framebuffer.h"

#include <epoxy/gl.h>

#include <fmt/format.h>

namespace engine {

std::unique_ptr<Framebuffer> Framebuffer::Create(int width, int height, std::string& error) {
    std::unique_ptr<Framebuffer> fb(new Framebuffer());
    fb->_width = width;
    fb->_height = height;
    glGenFramebuffers(1, &fb->_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fb->_fbo);
    glGenRenderbuffers(1, &fb->_color);
    glBindRenderbuffer(GL_RENDERBUFFER, fb->_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fb->_color);
    glGenRenderbuffers(1, &fb->_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, fb->_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, fb->_depth);
    // Asked while the new target is still bound, since GL reports on the current binding;
    // framebuffer 0 is then restored for both outcomes.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = fmt::format("off-screen framebuffer {}x{} is incomplete (status 0x{:x})", width, height, status);
        // Leaving here destroys fb, whose destructor deletes the names generated above.
        return nullptr;
    }
    return fb;
}

Framebuffer::~Framebuffer() {
    glDeleteRenderbuffers(1, &_depth);
    glDeleteRenderbuffers(1, &_color);
    glDeleteFramebuffers(1, &_fbo);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _width, _height);
}

void Framebuffer::BindDefault(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

}  // namespace engine
