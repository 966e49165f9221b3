// Window and memory device contexts, selection and deletion.
#include <memory>

#include "platform/gdi/BitmapRecord.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/MemoryDc.h"
#include "platform/gdi/PaletteRecord.h"
#include "platform/gdi/WindowDc.h"
#include "platform/window/WindowHandle.h"

using platform::gdi::FindObjectOf;
using platform::gdi::ObjectType;

namespace {

HDC__* LiveDc(HDC hdc) { return FindObjectOf<HDC__>(hdc, ObjectType::DeviceContext); }

}  // namespace

// Each call makes a new DC, which the caller must hand back through ReleaseDC with the same
// window.
HDC GetDC(HWND hWnd)
{
    if (!platform::IsLiveWindow(hWnd))
        return nullptr;
    return new platform::gdi::WindowDc(hWnd);
}

int ReleaseDC(HWND hWnd, HDC hDC)
{
    // The cast also gives null for a null pointer, so a dead handle and a DC of another kind are
    // refused by the same test.
    auto* dc = dynamic_cast<platform::gdi::WindowDc*>(LiveDc(hDC));
    if (!dc || dc->window != hWnd)
        return 0;
    delete dc;
    return 1;
}

HDC CreateCompatibleDC(HDC hDC)
{
    if (hDC && !LiveDc(hDC))
        return nullptr;
    // The new DC takes nothing from hDC, which is only checked for being live.
    return new platform::gdi::MemoryDc;
}

BOOL DeleteDC(HDC hDC)
{
    HDC__* dc = LiveDc(hDC);
    if (!dc || !dc->EndsWithDeleteDC())
        return FALSE;
    delete dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC hDC, HGDIOBJ hObject)
{
    HDC__* dc = LiveDc(hDC);
    auto* bitmap = FindObjectOf<HBITMAP__>(hObject, ObjectType::Bitmap);
    if (!dc || !bitmap)
        return nullptr;
    // Null also comes back from a device that takes no bitmap, so it means that nothing was
    // selected.
    return dc->SelectBitmap(bitmap);
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    platform::gdi::GdiObject* object = platform::gdi::FindObject(hObject);
    if (!object || object->Type() == ObjectType::DeviceContext)
        return FALSE;
    // Reported as success though nothing is deleted, so callers need not tell stock objects from
    // their own.
    if (object->IsStock())
        return TRUE;
    if (object->Type() == ObjectType::Bitmap) {
        // The memory DC still points at this bitmap; the caller must select another one into it
        // before deleting.
        if (static_cast<HBITMAP__*>(object)->selectedInto)
            return FALSE;
    } else {
        // Device contexts and bitmaps have been dealt with above, so the rest is taken to be a
        // palette. A new object type would need its own branch.
        auto* palette = static_cast<HPALETTE>(object);
        // Each DC using the palette falls back to the default one, which keeps its palette pointer
        // neither null nor dangling.
        for (platform::gdi::GdiObject* each : platform::gdi::LiveObjectsOf(ObjectType::DeviceContext)) {
            auto* dc = static_cast<HDC__*>(each);
            if (dc->palette == palette)
                dc->palette = platform::gdi::DefaultPalette();
        }
    }
    delete object;
    return TRUE;
}

COLORREF SetTextColor(HDC hDC, COLORREF color)
{
    HDC__* dc = LiveDc(hDC);
    return dc ? dc->SetTextColor(color) : CLR_INVALID;
}

COLORREF GetTextColor(HDC hDC)
{
    HDC__* dc = LiveDc(hDC);
    return dc ? dc->textColor : CLR_INVALID;
}

BOOL TextOut(HDC hDC, int x, int y, LPCTSTR lpString, int c)
{
    HDC__* dc = LiveDc(hDC);
    return dc ? dc->TextOut(x, y, lpString, c) : FALSE;
}

BOOL DPtoLP(HDC hDC, LPPOINT lppt, int c)
{
    HDC__* dc = LiveDc(hDC);
    return dc ? dc->DPtoLP(lppt, c) : FALSE;
}
