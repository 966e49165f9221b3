// The framework's wrappers of graphics objects. A wrapper deletes the object
// it holds when it ends; FromHandle gives the wrapper attached to a handle,
// or a temporary one that lives as long as the handle does.
#pragma once

#include "platform/core/GdiTypes.h"
#include "platform/core/Object.h"
#include "platform/gdi/HandleWrapper.h"

class CDC;

class CGdiObject : public CObject, public platform::gdi::HandleWrapper {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    static CGdiObject* FromHandle(HGDIOBJ hObject);

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // FALSE, doing nothing, when the wrapper holds no object.
    BOOL DeleteObject();

    // The handle's record ends: this wrapper no longer holds it.
    void ForgetHandle() override { m_hObject = nullptr; }
};

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    static CPalette* FromHandle(HPALETTE hPalette);
    BOOL CreatePalette(LPLOGPALETTE lpLogPalette);
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
    int GetEntryCount();
    UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const;
};

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    static CBitmap* FromHandle(HBITMAP hBitmap);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
