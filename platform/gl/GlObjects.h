// Owners of OpenGL object names. Each must be destroyed while the context
// that made it is current.
#pragma once

#include "platform/gl/OpenGL.h"

namespace platform::gl {

class Framebuffer {
public:
    Framebuffer() { glGenFramebuffers(1, &name_); }
    ~Framebuffer()
    {
        if (name_ != 0)
            glDeleteFramebuffers(1, &name_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    GLuint Name() const { return name_; }
    // For a name whose context is already gone: nothing is left to delete.
    void Forget() { name_ = 0; }

private:
    GLuint name_ = 0;
};

class Renderbuffer {
public:
    Renderbuffer() { glGenRenderbuffers(1, &name_); }
    ~Renderbuffer()
    {
        if (name_ != 0)
            glDeleteRenderbuffers(1, &name_);
    }
    Renderbuffer(const Renderbuffer&) = delete;
    Renderbuffer& operator=(const Renderbuffer&) = delete;
    GLuint Name() const { return name_; }
    // For a name whose context is already gone: nothing is left to delete.
    void Forget() { name_ = 0; }

private:
    GLuint name_ = 0;
};

class Texture {
public:
    Texture() { glGenTextures(1, &name_); }
    ~Texture()
    {
        if (name_ != 0)
            glDeleteTextures(1, &name_);
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    GLuint Name() const { return name_; }
    // For a name whose context is already gone: nothing is left to delete.
    void Forget() { name_ = 0; }

private:
    GLuint name_ = 0;
};

}  // namespace platform::gl
