// Telling the windows that the system palette changed.
#pragma once

#include "platform/core/Types.h"

namespace platform {

// Sends WM_PALETTECHANGED, with `changedBy` (the window whose realisation
// changed the system palette) as wParam, to every top-level window, oldest
// first, and shows every indexed surface again in the new colours.
void BroadcastPaletteChanged(HWND changedBy);

}  // namespace platform
