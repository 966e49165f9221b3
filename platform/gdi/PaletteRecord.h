// What a palette handle points at: a logical palette's entries, and where
// its last realisation put them in the system palette.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/GdiTypes.h"
#include "platform/gdi/GdiObject.h"

struct HPALETTE__ final : platform::gdi::GdiObject {
    explicit HPALETTE__(std::vector<PALETTEENTRY> paletteEntries, bool stock = false);

    std::vector<PALETTEENTRY> entries;
    // The system index of each entry as last realised; empty until then.
    std::vector<std::uint8_t> systemIndices;
};

namespace platform::gdi {

// The palette every device context starts with: it has no entries, and on
// the emulated 8-bit display it stands for the system palette itself. It is
// a stock object.
HPALETTE DefaultPalette();

}  // namespace platform::gdi
