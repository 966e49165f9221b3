/*
 * Connects rendering contexts to windows: OpenGL draws into a back buffer attached to the window,
 * and a swap passes the finished frame to the window's surface. A window needs a pixel format
 * before a context can be created from it or made current on it. Making a context current creates
 * or reuses the back buffer, and swapping fails until one exists. The current pair of context and
 * device context is kept per thread.
 */
#include "platform/gl/WglApi.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PaletteDisplay.h"
#include "platform/gl/EglContext.h"
#include "platform/gl/OpenGL.h"
#include "platform/gl/PixelFormatTable.h"
#include "platform/gl/RenderingContext.h"
#include "platform/gl/WindowBackBuffer.h"
#include "platform/seams/CallTrace.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"

namespace {

struct CurrentBinding {
    HGLRC context = nullptr;
    HDC dc = nullptr;
};

CurrentBinding& Current()
{
    thread_local CurrentBinding current;
    return current;
}

void ReleaseCurrent()
{
    if (Current().context)
        platform::gl::EglContext::ReleaseCurrent();
    Current() = {};
}

// A window device context whose window has a pixel format.
HWND DrawableWindow(HDC hdc)
{
    if (!hdc || hdc->kind != HDC__::Kind::Window || !platform::IsLiveWindow(hdc->window))
        return nullptr;
    return platform::gl::PixelFormatAt(hdc->window->pixelFormat) ? hdc->window : nullptr;
}

// Needs a window that DrawableWindow accepted, because the table entry is used without a null
// check.
bool FormatHasDepth(HWND hwnd) { return platform::gl::PixelFormatAt(hwnd->pixelFormat)->descriptor.cDepthBits > 0; }

// With the context current: the window's back buffer, made anew when it
// belongs to another context or no longer fits the window's format.
platform::gl::WindowBackBuffer& BackBufferFor(HWND hwnd, HGLRC hrc)
{
    using platform::gl::BackBufferOf;
    const bool withDepth = FormatHasDepth(hwnd);
    // Framebuffer names belong to one context, so when a window last drawn with context A is bound
    // to context B, A's buffer is dropped and a new one made.
    if (BackBufferOf(hwnd) &&
        (!BackBufferOf(hwnd)->BelongsTo(*hrc->context) || BackBufferOf(hwnd)->HasDepth() != withDepth))
        hwnd->backBuffer.reset();
    if (!hwnd->backBuffer)
        hwnd->backBuffer = std::make_unique<platform::gl::WindowBackBuffer>(hrc->context, withDepth);
    return *BackBufferOf(hwnd);
}

}  // namespace

HGLRC wglCreateContext(HDC hdc)
{
    platform::seams::TraceCall("wglCreateContext");
    if (!DrawableWindow(hdc))
        return nullptr;
    auto context = platform::gl::EglContext::Create();
    return context ? new HGLRC__(std::move(context)) : nullptr;
}

BOOL wglDeleteContext(HGLRC hrc)
{
    platform::seams::TraceCall("wglDeleteContext");
    if (!platform::gl::IsLiveContext(hrc))
        return FALSE;
    // Unbinds first, so that this thread's record never points at the deleted handle.
    if (Current().context == hrc)
        ReleaseCurrent();
    delete hrc;
    return TRUE;
}

BOOL wglMakeCurrent(HDC hdc, HGLRC hrc)
{
    platform::seams::TraceCall(hrc ? "wglMakeCurrent" : "wglMakeCurrent NULL");
    if (!hrc) {
        ReleaseCurrent();
        return TRUE;
    }
    HWND hwnd = DrawableWindow(hdc);
    // The frame a swap left waiting in the window's back buffer goes to the
    // surface before anything can draw over it.
    if (hwnd)
        hwnd->surface.TakeWaitingFrame();
    // The handle is checked for being live before it is dereferenced. A failed call also ends the
    // earlier binding instead of keeping it.
    if (!hwnd || !platform::gl::IsLiveContext(hrc) || !hrc->context->MakeCurrent()) {
        ReleaseCurrent();
        return FALSE;
    }
    auto& buffer = BackBufferFor(hwnd, hrc);
    buffer.Bind(hwnd->clientWidth, hwnd->clientHeight);
    // Later bindings keep the application's own viewport. A context first bound at 640x480 still
    // has that viewport when bound again at 800x600, though the buffer itself is resized.
    if (!hrc->boundToWindowBefore) {
        hrc->boundToWindowBefore = true;
        glViewport(0, 0, buffer.Width(), buffer.Height());
        glScissor(0, 0, buffer.Width(), buffer.Height());
    }
    Current() = {hrc, hdc};
    return TRUE;
}

HGLRC wglGetCurrentContext() { return Current().context; }

HDC wglGetCurrentDC() { return Current().dc; }

BOOL SwapBuffers(HDC hdc)
{
    platform::seams::TraceCall("SwapBuffers");
    if (!hdc || hdc->kind != HDC__::Kind::Window || !platform::IsLiveWindow(hdc->window))
        return FALSE;
    HWND hwnd = hdc->window;
    platform::gl::WindowBackBuffer* buffer = platform::gl::BackBufferOf(hwnd);
    if (!buffer)
        return FALSE;
    {
        // Swapping works through the buffer's own context, so that context need not be current;
        // the previous one is put back when this block ends.
        platform::gl::ScopedCurrentContext current(buffer->Context());
        if (!current.Ok())
            return FALSE;
        if (hwnd->surface.IsIndexed())
            buffer->CopyIndicesInto(hwnd->surface, platform::gdi::ColourIndexTableOf(*hdc));
        else
            buffer->Present(hwnd->surface);
    }
    platform::SurfaceChanged(hwnd);
    return TRUE;
}
