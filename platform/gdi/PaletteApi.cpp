// Logical palettes and their selection into device contexts.
#include <algorithm>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/PaletteRecord.h"
#include "platform/seams/CallTrace.h"

using platform::gdi::FindObjectOf;
using platform::gdi::ObjectType;

namespace {

constexpr WORD kPaletteVersion = 0x300;

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* lplgpl)
{
    // Refusing zero entries keeps these palettes apart from the default one, whose empty list
    // stands for the system palette.
    if (!lplgpl || lplgpl->palVersion != kPaletteVersion || lplgpl->palNumEntries == 0)
        return nullptr;
    const PALETTEENTRY* first = lplgpl->palPalEntry;
    return new HPALETTE__(std::vector<PALETTEENTRY>(first, first + lplgpl->palNumEntries));
}

HPALETTE SelectPalette(HDC hDC, HPALETTE hPal, BOOL bForceBackground)
{
    platform::seams::TraceCall("SelectPalette");
    auto* dc = FindObjectOf<HDC__>(hDC, ObjectType::DeviceContext);
    auto* palette = FindObjectOf<HPALETTE__>(hPal, ObjectType::Palette);
    // Both handles are checked before the DC changes, so a failed call leaves its selection as it
    // was.
    if (!dc || !palette)
        return nullptr;
    HPALETTE previous = dc->palette;
    dc->palette = palette;
    dc->paletteInBackground = bForceBackground != FALSE;
    return previous;
}

UINT RealizePalette(HDC hDC)
{
    platform::seams::TraceCall("RealizePalette");
    auto* dc = FindObjectOf<HDC__>(hDC, ObjectType::DeviceContext);
    return dc ? dc->RealizePalette() : 0;
}

UINT GetPaletteEntries(HPALETTE hPal, UINT iStartIndex, UINT nEntries, LPPALETTEENTRY lppe)
{
    auto* palette = FindObjectOf<HPALETTE__>(hPal, ObjectType::Palette);
    if (!palette)
        return 0;
    const auto size = static_cast<UINT>(palette->entries.size());
    // Without a buffer the answer is the palette's full entry count, whatever the start index.
    if (!lppe)
        return size;
    if (iStartIndex >= size)
        return 0;
    // The check above keeps the subtraction from wrapping below zero. With 16 entries, a start of
    // 10 and 20 requested, min(20, 6) copies 6.
    const UINT count = std::min(nEntries, size - iStartIndex);
    std::copy_n(palette->entries.begin() + iStartIndex, count, lppe);
    return count;
}
