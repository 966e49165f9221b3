// Writes pixel maps as 4-bit device-independent bitmaps: a .bmp file for a
// bitmap resource, a .ico file (one image per size, each with its AND mask)
// for an icon resource.
#pragma once

#include <cstdint>
#include <vector>

#include "PixelMap.h"

namespace pixmap2res {

std::vector<std::uint8_t> BmpFile(const PixelMap& map);
std::vector<std::uint8_t> IcoFile(const std::vector<PixelMap>& sizes);

}  // namespace pixmap2res
