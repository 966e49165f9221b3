// The one EGL display every rendering context lives on. It needs no window
// system: Mesa's surfaceless platform first, then an EGL device, then the
// default display. Rendering always goes into framebuffer objects, so no
// EGL surface is ever made.
#pragma once

#include <EGL/egl.h>
#include <memory>

namespace platform::gl {

// QUELMAR_EGL=off makes every context creation fail, as on a system with no
// usable OpenGL; the application must then go on without drawing.
inline constexpr const char* kEglSwitchVariable = "QUELMAR_EGL";
bool ContextsEnabled();

class EglDisplay {
public:
    // The shared display, opened on first use; nullptr when none can be.
    static std::shared_ptr<EglDisplay> Shared();

    ~EglDisplay();
    EglDisplay(const EglDisplay&) = delete;
    EglDisplay& operator=(const EglDisplay&) = delete;

    EGLDisplay Handle() const { return display_; }
    bool HasExtension(const char* name) const;

private:
    explicit EglDisplay(EGLDisplay display) : display_(display) {}
    static std::shared_ptr<EglDisplay> Open();

    EGLDisplay display_;
};

}  // namespace platform::gl
