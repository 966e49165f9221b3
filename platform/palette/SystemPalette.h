// The emulated 8-bit display's system palette: the 256 colours the display
// can show at once. A window surface on that display holds indices into it,
// and the screen shows each index in the colour the entry holds now, so a
// change of an entry changes every window that uses it.
//
// A palette realised in the foreground takes the system palette over from
// its first entry on (no entries are reserved), so its own index i becomes
// system index i. One realised in the background changes nothing and is
// given, for each of its entries, the nearest system entry.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/GdiTypes.h"

namespace platform::palette {

inline constexpr int kSystemPaletteSize = 256;

using SystemEntries = std::array<PALETTEENTRY, kSystemPaletteSize>;

// The entries now. Until a palette is realised the display shows an even
// colour cube: 8 levels of red and of green, 4 of blue (red in the low bits).
const SystemEntries& SystemPaletteEntries();

// Maps `entries` into the system palette from entry 0 on and fills
// `systemIndices` with the system index each entry got (an entry past the
// 256th gets the nearest one). Returns the system entries that changed.
int RealizeInForeground(std::span<const PALETTEENTRY> entries, std::vector<std::uint8_t>& systemIndices);

// Leaves the system palette alone and fills `systemIndices` with the
// nearest system entry for each of `entries`.
void RealizeInBackground(std::span<const PALETTEENTRY> entries, std::vector<std::uint8_t>& systemIndices);

}  // namespace platform::palette
