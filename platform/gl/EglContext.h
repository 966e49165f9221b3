// One OpenGL rendering context: compatibility profile, so OpenGL 1.1 calls
// work as written, with no surface of its own.
#pragma once

#include <EGL/egl.h>
#include <memory>

namespace platform::gl {

class EglDisplay;

class EglContext {
public:
    // A new context on the shared display; nullptr when none can be made.
    static std::shared_ptr<EglContext> Create();

    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool MakeCurrent();
    bool IsCurrent() const;
    // Leaves the thread with no current context.
    static void ReleaseCurrent();

    EGLContext Handle() const { return context_; }
    EGLDisplay Display() const;

private:
    EglContext(std::shared_ptr<EglDisplay> display, EGLContext context);

    std::shared_ptr<EglDisplay> display_;
    EGLContext context_;
};

// Makes a context current for a scope and puts back whatever was current.
class ScopedCurrentContext {
public:
    explicit ScopedCurrentContext(EglContext& context);
    ~ScopedCurrentContext();
    ScopedCurrentContext(const ScopedCurrentContext&) = delete;
    ScopedCurrentContext& operator=(const ScopedCurrentContext&) = delete;

    bool Ok() const { return ok_; }

private:
    EGLDisplay previousDisplay_;
    EGLContext previousContext_;
    bool switched_ = false;
    bool ok_ = false;
};

}  // namespace platform::gl
