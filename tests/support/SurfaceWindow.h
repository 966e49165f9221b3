// A window record with a surface of known pixels and no widget: what a
// window DC reads and writes.
#pragma once

#include <QImage>

#include "platform/Gdi.h"
#include "platform/framework/Wnd.h"
#include "platform/window/WindowHandle.h"
#include "tests/support/SurfacePicture.h"

namespace quelmar_test {

struct SurfaceWindow {
    SurfaceWindow(int width, int height)
    {
        hwnd.clientWidth = width;
        hwnd.clientHeight = height;
        hwnd.surface.Resize(width, height);
    }

    // Pixel (x, y), top row 0, gets a colour that names its place.
    void FillWithCoordinates()
    {
        for (int y = 0; y < hwnd.surface.Height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(UprightScanLine(hwnd.surface, y));
            for (int x = 0; x < hwnd.surface.Width(); ++x)
                row[x] = CoordinateColour(x, y);
        }
    }

    static QRgb CoordinateColour(int x, int y) { return qRgb(10 + x, 100 + y, 200); }

    HWND__ hwnd;
};

// A framework window object over a window record, for the DC wrappers that
// take a CWnd.
struct WindowObject : CWnd {
    explicit WindowObject(HWND hwnd) { m_hWnd = hwnd; }
    ~WindowObject() override { m_hWnd = nullptr; }
};

// The blue, green, red and fourth bytes of a DIB pixel as one number.
inline std::uint32_t DibPixel(const void* bits, int width, int height, int x, int yFromTop)
{
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    return pixels[(height - 1 - yFromTop) * width + x];  // bottom-up rows
}

// A captured pixel: the colour, with the device's opaque fourth byte.
inline std::uint32_t DibValue(QRgb colour) { return colour | 0xFF000000u; }

// The header of a 32-bit bottom-up DIB (a negative height: top-down).
inline BITMAPINFO DibHeader(LONG width, LONG height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace quelmar_test
