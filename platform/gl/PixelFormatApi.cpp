/*
 * Answers the pixel-format calls for window device contexts from a shared table numbered from 1.
 * Choosing only suggests a number; setting stores it in the window's pixelFormat, where 0 means
 * none yet, and decides whether the surface holds colours or palette indices.
 */
#include "platform/gl/PixelFormatApi.h"

#include <algorithm>
#include <cstring>

#include "platform/core/DisplaySetting.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gl/PixelFormatTable.h"
#include "platform/seams/CallTrace.h"
#include "platform/seams/PixelFormatRequests.h"
#include "platform/window/WindowHandle.h"

namespace {

// Pixel formats belong to windows: only a window's device context has one.
HWND WindowOf(HDC hdc)
{
    if (!hdc || hdc->kind != HDC__::Kind::Window || !platform::IsLiveWindow(hdc->window))
        return nullptr;
    return hdc->window;
}

}  // namespace

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd)
{
    platform::seams::TraceCall("ChoosePixelFormat");
    // Noted ahead of the checks, so a request that is then refused is recorded too.
    if (ppfd)
        platform::seams::NoteChoiceRequest(*ppfd);
    if (!WindowOf(hdc) || !ppfd)
        return 0;
    return platform::gl::ClosestPixelFormat(*ppfd, platform::gl::DisplayColorDepth());
}

BOOL SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR* ppfd)
{
    platform::seams::TraceCall("SetPixelFormat");
    if (ppfd)
        platform::seams::NoteSetRequest(*ppfd);
    HWND hwnd = WindowOf(hdc);
    // A window takes a format only once: after a success, a second call fails even with the same
    // number.
    if (!hwnd || hwnd->pixelFormat != 0 || !platform::gl::PixelFormatAt(format))
        return FALSE;
    hwnd->pixelFormat = format;
    // A window on the 8-bit display shows palette indices.
    hwnd->surface.SetIndexed(platform::gl::PixelFormatAt(format)->displayDepth == 8);
    return TRUE;
}

int DescribePixelFormat(HDC hdc, int iPixelFormat, UINT nBytes, LPPIXELFORMATDESCRIPTOR ppfd)
{
    platform::seams::TraceCall("DescribePixelFormat");
    if (!WindowOf(hdc))
        return 0;
    const int count = static_cast<int>(platform::gl::PixelFormats().size());
    if (!ppfd)
        return count;
    const auto* entry = platform::gl::PixelFormatAt(iPixelFormat);
    if (!entry)
        return 0;
    // Copies no more than the caller's nBytes, so a smaller buffer receives just the front of the
    // descriptor. The return value is still the number of formats.
    std::memcpy(ppfd, &entry->descriptor, std::min<std::size_t>(nBytes, sizeof(PIXELFORMATDESCRIPTOR)));
    return count;
}

int GetPixelFormat(HDC hdc)
{
    platform::seams::TraceCall("GetPixelFormat");
    HWND hwnd = WindowOf(hdc);
    return hwnd ? hwnd->pixelFormat : 0;
}
