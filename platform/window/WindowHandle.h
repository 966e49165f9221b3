// What a window handle points at: the layer's record of one framework window.
// The application holds handles only; the record is the layer's own.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Types.h"
#include "platform/window/WindowAttachment.h"
#include "platform/window/WindowOwner.h"
#include "platform/window/WindowSurface.h"

class QWidget;

struct HWND__ {
    HWND__();
    ~HWND__();
    HWND__(const HWND__&) = delete;
    HWND__& operator=(const HWND__&) = delete;

    platform::WindowOwner* owner = nullptr;  // receives this window's messages
    QWidget* widget = nullptr;               // shows it; null for a window with no widget (tests)
    HWND parent = nullptr;
    UINT id = 0;
    DWORD style = 0;

    // Client area in device pixels, kept current by the widget's resize events.
    int clientWidth = 0;
    int clientHeight = 0;

    // The pixel format set on the window (1-based; 0 until SetPixelFormat).
    int pixelFormat = 0;

    platform::WindowSurface surface;
    // The OpenGL back buffer bound while a context is current on this window
    // (OpenGL's own, which ends with the window).
    std::unique_ptr<platform::WindowAttachment> backBuffer;
};

namespace platform {

// The widget that shows a window: null for no window, a stale handle or a
// window with no widget.
QWidget* WidgetOf(HWND hwnd);

// Every live window handle, to tell a stale or foreign handle from a real one.
bool IsLiveWindow(HWND hwnd);

// The live windows whose parent is `parent` (nullptr: the top-level ones),
// oldest first.
std::vector<HWND> ChildWindows(HWND parent);

}  // namespace platform
