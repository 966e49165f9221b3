// What a device-context handle points at. Each kind of device (a window's
// surface, a memory bitmap, a printer page, the print preview, a recording)
// derives from this record and draws in its own way through the virtual
// drawing calls below. By default a device draws into pixels: the window's
// surface when `window` is set, or whatever Pixels() of a subclass returns.
#pragma once

#include "platform/core/GdiTypes.h"
#include "platform/core/Types.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/SurfacePixels.h"

struct HDC__ : platform::gdi::GdiObject {
    enum class Kind { Window, Memory, Printer, Preview, Recording };

    explicit HDC__(Kind kind);
    ~HDC__() override;

    const Kind kind;
    HWND window = nullptr;             // the window whose surface a window DC reaches
    HPALETTE palette = nullptr;        // the logical palette selected into the DC; never null
    bool paletteInBackground = false;  // selected with force-background
    COLORREF textColor = RGB(0, 0, 0);

    // The drawing interface. Coordinates are logical units of this device.
    virtual COLORREF SetTextColor(COLORREF color);
    // Draws text with its top-left corner at (x, y), in the device's default
    // font on an opaque white background. The program writes text only on
    // printed and previewed pages, whose DCs draw it; a DC of pixels (a
    // window, a bitmap) draws none and returns FALSE.
    virtual BOOL TextOut(int x, int y, LPCTSTR text, int count);
    // Returns the scan lines copied; 0, reading nothing, without pixels.
    virtual int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                              int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
    // Device units to logical units; nothing changes the mapping mode, so the
    // default is the identity.
    virtual BOOL DPtoLP(LPPOINT points, int count) const;
    // Maps the selected palette into the system palette of the emulated
    // 8-bit display; returns the system entries that changed. A true-colour
    // display maps none.
    virtual UINT RealizePalette();

    // A memory DC's bitmap selection; other devices take no bitmap (nullptr).
    virtual HBITMAP SelectBitmap(HBITMAP bitmap);
    // Whether DeleteDC ends this device (memory and printer DCs); a window
    // DC goes back with ReleaseDC instead.
    virtual bool EndsWithDeleteDC() const { return false; }

    // The pixels this device draws into, or nullptr for a device that draws
    // elsewhere (a printer, a recording) or has no pixels yet.
    virtual platform::gdi::PixelStore* Pixels();

private:
    platform::gdi::SurfacePixels windowPixels_;
};
