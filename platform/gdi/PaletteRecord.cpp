/*
 * Builds palette records; the shared default one is made on first use and never destroyed.
 */
#include "platform/gdi/PaletteRecord.h"

HPALETTE__::HPALETTE__(std::vector<PALETTEENTRY> paletteEntries, bool stock)
    : GdiObject(platform::gdi::ObjectType::Palette, stock), entries(std::move(paletteEntries))
{
}

namespace platform::gdi {

HPALETTE DefaultPalette()
{
    static HPALETTE__* palette = new HPALETTE__({}, /*stock=*/true);
    return palette;
}

}  // namespace platform::gdi
