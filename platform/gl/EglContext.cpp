/*
 * Creates OpenGL contexts that have no surface and makes them current on the calling thread.
 * Create works on the shared display and yields null as soon as one step fails; the context then
 * holds the display by shared pointer, so the display outlives it. ScopedCurrentContext wraps a
 * stretch of GL work: it records the thread's binding, switches if needed and puts the old context
 * back at the end.
 */
#include "platform/gl/EglContext.h"

#include <EGL/eglext.h>
#include <optional>

#include "platform/gl/EglDisplay.h"
#include "platform/gl/OpenGL.h"

namespace platform::gl {
namespace {

// No framebuffer configuration is needed without surfaces where the display
// allows it; otherwise any configuration that renders OpenGL. Empty when
// there is none.
std::optional<EGLConfig> ContextConfig(const EglDisplay& display)
{
    if (display.HasExtension("EGL_KHR_no_config_context") || display.HasExtension("EGL_MESA_configless_context"))
        return EGL_NO_CONFIG_KHR;
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_DONT_CARE, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed with no match at all, so the count is checked as well.
    if (!eglChooseConfig(display.Handle(), attributes, &config, 1, &count) || count < 1)
        return std::nullopt;
    return config;
}

}  // namespace

std::shared_ptr<EglContext> EglContext::Create()
{
    if (!ContextsEnabled())
        return nullptr;
    auto display = EglDisplay::Shared();
    if (!display || !display->HasExtension("EGL_KHR_surfaceless_context"))
        return nullptr;
    // The bound API is state of the thread and decides what eglCreateContext makes; EGL starts out
    // with OpenGL ES bound.
    if (!eglBindAPI(EGL_OPENGL_API))
        return nullptr;
    const std::optional<EGLConfig> config = ContextConfig(*display);
    if (!config)
        return nullptr;
    const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext context = eglCreateContext(display->Handle(), *config, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT)
        return nullptr;
    return std::shared_ptr<EglContext>(new EglContext(std::move(display), context));
}

EglContext::EglContext(std::shared_ptr<EglDisplay> display, EGLContext context)
    : display_(std::move(display)), context_(context)
{
}

EglContext::~EglContext()
{
    // EGL puts off destroying a context that is still current, so it is released first.
    if (IsCurrent())
        ReleaseCurrent();
    eglDestroyContext(display_->Handle(), context_);
}

EGLDisplay EglContext::Display() const { return display_->Handle(); }

bool EglContext::MakeCurrent()
{
    if (!eglMakeCurrent(display_->Handle(), EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
        return false;
    return true;
}

bool EglContext::IsCurrent() const { return eglGetCurrentContext() == context_; }

void EglContext::ReleaseCurrent()
{
    EGLDisplay display = eglGetCurrentDisplay();
    if (display != EGL_NO_DISPLAY)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

ScopedCurrentContext::ScopedCurrentContext(EglContext& context)
    : previousDisplay_(eglGetCurrentDisplay()), previousContext_(eglGetCurrentContext())
{
    // With switched_ left false the destructor does nothing, so nested scopes on one context cost
    // no switch.
    if (context.IsCurrent()) {
        ok_ = true;
        return;
    }
    // Set before the attempt, so the destructor restores the old binding even when MakeCurrent
    // fails.
    switched_ = true;
    ok_ = context.MakeCurrent();
}

ScopedCurrentContext::~ScopedCurrentContext()
{
    if (!switched_)
        return;
    if (previousContext_ != EGL_NO_CONTEXT)
        eglMakeCurrent(previousDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, previousContext_);
    else
        EglContext::ReleaseCurrent();
}

}  // namespace platform::gl
