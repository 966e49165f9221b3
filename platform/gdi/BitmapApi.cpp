// Bitmaps, and the copies between devices and bitmaps.
#include <algorithm>
#include <cstring>

#include "platform/gdi/BitmapRecord.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DeviceImage.h"
#include "platform/gdi/DibPixels.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/LargeRowLoop.h"
#include "platform/gdi/PaletteDisplay.h"
#include "platform/gdi/RowBands.h"
#include "platform/gdi/SectionPages.h"
#include "platform/gdi/Stretch.h"
#include "platform/seams/CallTrace.h"
#include "platform/window/FramePages.h"

using platform::gdi::FindObjectOf;
using platform::gdi::ObjectType;

namespace {

// A null result stands for a handle that is not a live device context; the callers below test this
// result and not the raw handle.
HDC__* LiveDc(HDC hdc) { return FindObjectOf<HDC__>(hdc, ObjectType::DeviceContext); }

}  // namespace

// hDC may be null, but one that is given must be live; nothing else about the device is used. The
// section keeps its own copy of the header, so pbmi need not outlive the call.
HBITMAP CreateDIBSection(HDC hDC, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection, DWORD)
{
    // Cleared before the checks, so each failing return leaves the caller a null pointer and not a
    // stale one.
    if (ppvBits)
        *ppvBits = nullptr;
    if ((hDC && !LiveDc(hDC)) || !pbmi || usage != DIB_RGB_COLORS || hSection ||
        !platform::gdi::IsSupportedDibHeader(pbmi->bmiHeader))
        return nullptr;
    const BITMAPINFOHEADER& header = pbmi->bmiHeader;
    // Widened before it is negated, as PixelByteCount expects a positive height. The header check
    // has already passed this size, so the count cannot be -1 when it is cast: 640 by -480 gives a
    // height of 480 and 1228800 bytes.
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    auto memory =
        platform::gdi::PixelMemory::Allocate(static_cast<std::size_t>(platform::gdi::PixelByteCount(header.biWidth,
                                                                                                    height)));
    if (memory.Empty())
        return nullptr;
    auto* section = new platform::gdi::DibSection(header, std::move(memory));
    // The caller writes straight into the section's own memory through this pointer, which must
    // not be used once the section is deleted.
    if (ppvBits)
        *ppvBits = section->Bits();
    return section;
}

// The return value is the number of bytes written, which tells the caller which of the two
// structures was filled in; 0 means neither.
int GetObject(HGDIOBJ h, int c, LPVOID pv)
{
    auto* bitmap = FindObjectOf<HBITMAP__>(h, ObjectType::Bitmap);
    if (!bitmap || !pv || c < static_cast<int>(sizeof(BITMAP)))
        return 0;
    auto* section = dynamic_cast<platform::gdi::DibSection*>(bitmap);
    BITMAP described{};
    described.bmWidth = bitmap->Width();
    described.bmHeight = bitmap->Height();
    described.bmWidthBytes = bitmap->Width() * (bitmap->BitsPerPixel() / 8);
    described.bmPlanes = 1;
    described.bmBitsPixel = static_cast<WORD>(bitmap->BitsPerPixel());
    described.bmBits = section ? section->Bits() : nullptr;
    // A device bitmap, or a section with a buffer too small for DIBSECTION, gets only the BITMAP
    // part. For a section bmBits is still set there.
    if (!section || c < static_cast<int>(sizeof(DIBSECTION))) {
        std::memcpy(pv, &described, sizeof described);
        return sizeof described;
    }
    DIBSECTION dib{};
    dib.dsBm = described;
    // The header keeps the sign of biHeight, so a top-down section can be recognised here;
    // bmHeight has lost it.
    dib.dsBmih = section->Header();
    std::memcpy(pv, &dib, sizeof dib);
    return sizeof dib;
}

HBITMAP CreateCompatibleBitmap(HDC hDC, int cx, int cy)
{
    HDC__* dc = LiveDc(hDC);
    // The size limit counts four bytes a pixel even if the bitmap will hold 8-bit indices.
    if (!dc || cx <= 0 || cy <= 0 || platform::gdi::PixelByteCount(cx, cy) < 0)
        return nullptr;
    // The device's own kind of pixel: palette indices on the 8-bit display.
    const platform::gdi::PixelStore* pixels = dc->Pixels();
    // No pixels are allocated yet. The image is made on first use, so running out of memory shows
    // up there as empty rows, not here as a null handle.
    return new platform::gdi::DeviceBitmap(cx, cy, pixels ? pixels->BitsPerPixel() : 32);
}

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop)
{
    HDC__* destinationDc = LiveDc(hdcDest);
    HDC__* sourceDc = LiveDc(hdcSrc);
    if (!destinationDc || !sourceDc || rop != SRCCOPY)
        return FALSE;
    platform::gdi::PixelStore* destination = destinationDc->Pixels();
    platform::gdi::PixelStore* source = sourceDc->Pixels();
    // Colours and palette indices are not converted into each other here.
    if (!destination || !source || destination->BitsPerPixel() != source->BitsPerPixel())
        return FALSE;

    // The whole of one picture onto the whole of another of the same size:
    // share the pixels until either side writes.
    const bool wholeOntoWhole = xDest == 0 && yDest == 0 && xSrc == 0 && ySrc == 0 && wDest == wSrc && hDest == hSrc &&
                                wDest == destination->Width() && hDest == destination->Height() &&
                                wSrc == source->Width() && hSrc == source->Height();
    // Either side may decline to share, and then the ordinary copy below does the work. An offset
    // of a single pixel, or any difference in size, also leads there.
    if (wholeOntoWhole && destination != source) {
        if (const QImage* shared = source->SharedImage(); shared && destination->AdoptSharedImage(*shared))
            return TRUE;
    }

    const platform::gdi::PixelRows from = source->ForReading();
    // A device bitmap that still shares its image gets a copy of its own here, so the stretch does
    // not change the other holder's picture.
    const platform::gdi::PixelRows to = destination->ForWriting();
    if (from.Empty() || to.Empty())
        return FALSE;
    platform::gdi::Stretch(to, {xDest, yDest, wDest, hDest}, from, {xSrc, ySrc, wSrc, hSrc});
    return TRUE;
}

int GetDIBits(HDC hDC, HBITMAP hbm, UINT start, UINT cLines, LPVOID bits, LPBITMAPINFO lpbmi, UINT usage)
{
    // On a palette display the colours read depend on the palette then
    // selected in hDC, so when this runs among the selections matters.
    platform::seams::TraceCall("GetDIBits");
    auto* bitmap = FindObjectOf<HBITMAP__>(hbm, ObjectType::Bitmap);
    if (!LiveDc(hDC) || !bitmap || !bits || !lpbmi || usage != DIB_RGB_COLORS ||
        !platform::gdi::IsSupportedDibHeader(lpbmi->bmiHeader))
        return 0;
    const platform::gdi::PixelRows from = bitmap->ForReading();
    if (from.Empty())
        return 0;

    const BITMAPINFOHEADER& header = lpbmi->bmiHeader;
    const bool bottomUp = header.biHeight > 0;
    const long long dibHeight = bottomUp ? header.biHeight : -static_cast<long long>(header.biHeight);
    const long long lines = std::min<long long>(std::min<long long>(dibHeight, from.height), start + 0LL + cLines);
    if (start >= lines)
        return 0;
    const int width = std::min(static_cast<int>(header.biWidth), from.width);
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(header.biWidth) * 4;
    auto* out = static_cast<std::uint8_t*>(bits);
    if (from.Indexed()) {
        // Indices become the colours the DC's palette gives them.
        const auto colours = platform::gdi::IndexColoursOf(*LiveDc(hDC));
        for (long long s = start; s < lines; ++s) {
            const int row = static_cast<int>(bottomUp ? from.height - 1 - s : s);
            const std::uint8_t* in = from.IndexRow(row);
            auto* pixel = reinterpret_cast<std::uint32_t*>(out + (s - start) * rowBytes);
            for (int x = 0; x < width; ++x)
                pixel[x] = colours[in[x]] | platform::gdi::kDeviceFourthByte;
        }
        return static_cast<int>(lines - start);
    }
    // Scan line s of a bottom-up DIB is row s counted from the bottom of the picture.
    const auto sourceRow = [&](long long s) { return from.Row(static_cast<int>(bottomUp ? from.height - 1 - s : s)); };
    const auto line = [&](long long s) { return reinterpret_cast<std::uint32_t*>(out + (s - start) * rowBytes); };
    const int count = static_cast<int>(lines - start);
    // A device's rows run bottom row first with nothing between them, as a
    // bottom-up DIB's do: then a band of scan lines is one run of pixels.
    const bool oneRun = width == header.biWidth && (bottomUp ? -from.stride : from.stride) == rowBytes;
    // The whole of a window's frame into the whole of a section: the section
    // maps the frame's pages, which hold exactly these bytes, instead of
    // copying them.
    const std::size_t bytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(rowBytes);
    if (oneRun && bottomUp && start == 0 && count == from.height &&
        from.fourthByte == platform::gdi::kDeviceFourthByte &&
        platform::gdi::ViewFrameInSection(bits, bytes, platform::FramePages::StartingAt(sourceRow(0))))
        return count;
    const platform::gdi::LargeRowLoop running(bytes * 2);
    // Every pixel keeps the device's opaque fourth byte, so that a copy and
    // a mapped frame hold the same bytes.
    platform::gdi::ForEachRowBand(count, bytes * 2, [&](int first, int end) {
        if (oneRun) {
            platform::gdi::CopyRow(line(start + first), sourceRow(start + first), width * (end - first),
                                   from.fourthByte, platform::gdi::kDeviceFourthByte);
            return;
        }
        for (long long s = start + first; s < start + end; ++s)
            platform::gdi::CopyRow(line(s), sourceRow(s), width, from.fourthByte, platform::gdi::kDeviceFourthByte);
    });
    return count;
}

int StretchDIBits(HDC hDC, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc, int SrcWidth,
                  int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop)
{
    HDC__* dc = LiveDc(hDC);
    // The call is virtual, so a device that does not draw into pixels can handle the DIB in its
    // own way.
    return dc ? dc->StretchDIBits(xDest, yDest, DestWidth, DestHeight, xSrc, ySrc, SrcWidth, SrcHeight, lpBits, lpbmi,
                                  iUsage, rop)
              : 0;
}
