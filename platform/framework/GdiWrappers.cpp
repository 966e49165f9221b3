/*
 * Ties C++ wrapper objects to the records behind graphics handles. Attach makes a wrapper the
 * record's permanent one, and Detach undoes that and hands the handle back. FromHandle goes the
 * other way: it finds the record and returns its permanent wrapper or a temporary one, which the
 * record owns. Since the destructor deletes whatever handle a wrapper still holds, a wrapper that
 * must not take the object with it has to give up its handle first.
 */
#include "platform/framework/GdiWrappers.h"

#include "platform/framework/Dc.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/GdiObject.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

using platform::gdi::GdiObject;
using platform::gdi::HandleWrapper;
using platform::gdi::ObjectType;

// Every wrapper a record holds is one of the framework's graphics objects.
CGdiObject* AsGdiObject(HandleWrapper* wrapper) { return static_cast<CGdiObject*>(wrapper); }

// The wrapper for a live handle: its attached one when that is of the wanted
// class, else the handle's temporary wrapper, made on first use.
template <class Wrapper> Wrapper* WrapperFor(GdiObject* object)
{
    if (!object)
        return nullptr;
    // A permanent wrapper of another class is passed over, which keeps the static_cast valid.
    if (object->permanentWrapper && AsGdiObject(object->permanentWrapper)->IsKindOf(RUNTIME_CLASS(Wrapper)))
        return static_cast<Wrapper*>(AsGdiObject(object->permanentWrapper));
    if (!object->temporaryWrapper || !AsGdiObject(object->temporaryWrapper.get())->IsKindOf(RUNTIME_CLASS(Wrapper))) {
        auto wrapper = std::make_unique<Wrapper>();
        // Set directly instead of through Attach, which would register this wrapper as the
        // permanent one.
        wrapper->m_hObject = object;
        // The assignment below destroys the old temporary wrapper. If it still held the handle,
        // its destructor would delete the live object.
        if (object->temporaryWrapper)
            object->temporaryWrapper->ForgetHandle();
        object->temporaryWrapper = std::move(wrapper);
    }
    return static_cast<Wrapper*>(AsGdiObject(object->temporaryWrapper.get()));
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    GdiObject* object = platform::gdi::FindObject(hObject);
    if (!object || object->Type() == ObjectType::DeviceContext)
        return nullptr;
    // Returned whatever its class, as the caller asked only for a CGdiObject.
    if (object->permanentWrapper)
        return AsGdiObject(object->permanentWrapper);
    if (object->Type() == ObjectType::Palette)
        return WrapperFor<CPalette>(object);
    return WrapperFor<CBitmap>(object);
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // Lets the Create methods pass a failed call's null handle straight in and return FALSE.
    if (!hObject)
        return FALSE;
    m_hObject = hObject;
    if (GdiObject* object = platform::gdi::FindObject(hObject))
        object->permanentWrapper = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    // A temporary wrapper is not the record's permanent one, so detaching it leaves another
    // wrapper's registration alone.
    if (GdiObject* object = platform::gdi::FindObject(hObject); object && object->permanentWrapper == this)
        object->permanentWrapper = nullptr;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detaching first clears the record's pointer to this wrapper and m_hObject before the object
    // goes, so a second call finds nothing to delete.
    return ::DeleteObject(Detach());
}

CPalette* CPalette::FromHandle(HPALETTE hPalette)
{
    return WrapperFor<CPalette>(platform::gdi::FindObjectOf<GdiObject>(hPalette, ObjectType::Palette));
}

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }

int CPalette::GetEntryCount()
{
    // With a null buffer and a count of zero, GetPaletteEntries copies nothing and returns the
    // number of entries.
    return static_cast<int>(::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), 0, 0, nullptr));
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const
{
    return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return WrapperFor<CBitmap>(platform::gdi::FindObjectOf<GdiObject>(hBitmap, ObjectType::Bitmap));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateCompatibleBitmap(pDC ? pDC->m_hDC : nullptr, nWidth, nHeight));
}
