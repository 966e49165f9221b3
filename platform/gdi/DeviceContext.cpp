/*
 * Default drawing goes through the virtual Pixels(), so a subclass that returns its own pixels
 * inherits a working StretchDIBits. That call views the caller's DIB as rows, turns them into
 * palette indices for an 8-bit target, then stretches them in. Text and bitmap selection are
 * refused unless overridden.
 */
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/DibPixels.h"
#include "platform/gdi/IndexPlane.h"
#include "platform/gdi/PaletteDisplay.h"
#include "platform/gdi/PaletteRecord.h"
#include "platform/gdi/Stretch.h"
#include "platform/palette/ColourIndexTable.h"
#include "platform/window/WindowHandle.h"

HDC__::HDC__(Kind k)
    : GdiObject(platform::gdi::ObjectType::DeviceContext), kind(k), palette(platform::gdi::DefaultPalette())
{
}

HDC__::~HDC__() = default;

COLORREF HDC__::SetTextColor(COLORREF color)
{
    const COLORREF previous = textColor;
    textColor = color;
    return previous;
}

BOOL HDC__::TextOut(int /*x*/, int /*y*/, LPCTSTR /*text*/, int /*count*/) { return FALSE; }

int HDC__::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                         int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    using namespace platform::gdi;
    if (rop != SRCCOPY || usage != DIB_RGB_COLORS)
        return 0;
    PixelRows source = DibRows(info, bits);
    PixelStore* pixels = Pixels();
    if (source.Empty() || !pixels)
        return 0;
    // A device of palette indices shows each colour by its nearest entry.
    IndexPlane indices;
    if (pixels->BitsPerPixel() == 8) {
        indices = IndexPlane::Of(source, ColourIndexTableOf(*this));
        // The new rows point into `indices`, so it must outlive this block: Stretch still reads
        // them below.
        source = indices.Rows();
        if (source.Empty())
            return 0;
    }
    // A bottom-up DIB counts its source rows from the bottom of the picture.
    const int sourceTop = info->bmiHeader.biHeight > 0 ? source.height - ySrc - srcHeight : ySrc;
    // With a bottom-up DIB 100 rows high, ySrc 10 and srcHeight 20 give sourceTop 70, rows 70 to
    // 89 from the top.
    Stretch(pixels->ForWriting(), {xDest, yDest, destWidth, destHeight}, source,
            {xSrc, sourceTop, srcWidth, srcHeight});
    return srcHeight < 0 ? -srcHeight : srcHeight;
}

BOOL HDC__::DPtoLP(LPPOINT points, int count) const { return points && count >= 0 ? TRUE : FALSE; }

UINT HDC__::RealizePalette() { return platform::gdi::RealizeSelectedPalette(*this); }

HBITMAP HDC__::SelectBitmap(HBITMAP) { return nullptr; }

platform::gdi::PixelStore* HDC__::Pixels()
{
    // Liveness is tested before `window` is dereferenced for its surface. Binding again on each
    // call follows a changed `window`.
    if (!window || !platform::IsLiveWindow(window))
        return nullptr;
    windowPixels_.Bind(&window->surface);
    return &windowPixels_;
}
