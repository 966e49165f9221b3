// Reading the header of a device-independent bitmap that a caller hands in.
#pragma once

#include "platform/core/GdiTypes.h"
#include "platform/gdi/PixelRows.h"

namespace platform::gdi {

// Whether the layer handles pixels of this header: 32 bits, uncompressed,
// one plane, a positive width and a non-zero height.
bool IsSupportedDibHeader(const BITMAPINFOHEADER& header);

// The rows of DIB pixels at `bits` as the header lays them out; empty rows
// for a missing header or bits, or a header the layer does not handle.
PixelRows DibRows(const BITMAPINFO* info, const void* bits);

}  // namespace platform::gdi
