// What a palette handle points at: a logical palette's entries.
#pragma once

#include <vector>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"

struct HPALETTE__ final : platform::gdi::GdiObject {
    explicit HPALETTE__(std::vector<PALETTEENTRY> paletteEntries, bool stock = false);

    std::vector<PALETTEENTRY> entries;
};

namespace platform::gdi {

// The palette every device context starts with. On a true-colour display it
// maps nothing; it is a stock object.
HPALETTE DefaultPalette();

}  // namespace platform::gdi
