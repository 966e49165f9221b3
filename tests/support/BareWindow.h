// A window record and its device context with no framework window or widget
// behind them: enough for the pixel-format and context calls.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gl/Wgl.h"
#include "platform/window/WindowHandle.h"

namespace quelmar_test {

inline PIXELFORMATDESCRIPTOR ViewRequest()
{
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

struct BareWindow {
    explicit BareWindow(int width, int height) : dc(HDC__::Kind::Window)
    {
        dc.window = &hwnd;
        Resize(width, height);
    }

    void Resize(int width, int height)
    {
        hwnd.clientWidth = width;
        hwnd.clientHeight = height;
        hwnd.surface.Resize(width, height);
    }

    // The view's own choice: the closest format to its request, set once.
    BOOL SetViewPixelFormat()
    {
        const PIXELFORMATDESCRIPTOR request = ViewRequest();
        return SetPixelFormat(&dc, ChoosePixelFormat(&dc, &request), &request);
    }

    HWND__ hwnd;
    HDC__ dc;
};

// Owns a rendering context for a test and leaves nothing current.
struct ContextOwner {
    explicit ContextOwner(HGLRC h) : hrc(h) {}
    ~ContextOwner()
    {
        wglMakeCurrent(nullptr, nullptr);
        if (hrc)
            wglDeleteContext(hrc);
    }
    ContextOwner(const ContextOwner&) = delete;
    ContextOwner& operator=(const ContextOwner&) = delete;
    HGLRC hrc;
};

}  // namespace quelmar_test
