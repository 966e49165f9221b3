// Text drawn into device pixels.
#pragma once

#include <string_view>

#include "platform/core/Types.h"
#include "platform/gdi/PixelRows.h"

namespace platform::gdi {

// Draws UTF-8 text with its top-left corner at (x, y) in the default font on
// an opaque white background. False for pixels it cannot draw on (none,
// palette indices, or DIB pixels).
bool DrawTextOnPixels(const PixelRows& pixels, int x, int y, std::string_view text, COLORREF color);

}  // namespace platform::gdi
