// Device contexts on the emulated 8-bit display: realising the selected
// palette into the system palette, and the two ways between colours and the
// system palette indices such a device holds.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/DeviceContext.h"

namespace platform::palette {
class ColourIndexTable;
}

namespace platform::gdi {

// A window DC's selected palette realised with the setting in force (see
// platform/core/DisplaySetting.h): in the foreground, unless selected with
// force-background, it takes the system palette over, and when that changes
// any entry every top-level window hears of it. Returns the system entries
// that changed; 0 without the setting, for the default palette, and for
// other devices.
UINT RealizeSelectedPalette(HDC__& dc);

// The system index each rendered colour is shown with through the DC's
// palette: its nearest entry, where the palette's last realisation put that
// entry. The default palette maps onto the system palette's own entries.
const palette::ColourIndexTable& ColourIndexTableOf(const HDC__& dc);

// The colour (0x00RRGGBB) that each index stands for, read through the DC's
// palette: an index within the selected palette's entries is that entry's
// colour, any other (and any index under the default palette) the system
// palette's entry.
std::array<std::uint32_t, 256> IndexColoursOf(const HDC__& dc);

}  // namespace platform::gdi
