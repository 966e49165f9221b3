// Copying pixels from one rectangle to another, stretched or shrunk, and
// converted to the destination's fourth byte. A stretch repeats the pixel
// under each destination pixel's centre; a shrink does as the system's
// default stretch mode (BLACKONWHITE): the pixels that fall together are
// combined by AND of their bits, so dark lines on a light ground survive.
#pragma once

#include "platform/gdi/PixelRows.h"

namespace platform::gdi {

// A rectangle by origin and extent; a negative extent mirrors the picture
// along that axis, as the system's stretching calls do.
struct Extent {
    int x;
    int y;
    int width;
    int height;
};

// Copies `from` of `source` onto `to` of `destination`. Parts of either
// rectangle outside its pixels are left alone. Both must hold pixels of one
// kind (colours, or palette indices, copied as they are); nothing is copied
// between kinds.
void Stretch(const PixelRows& destination, Extent to, const PixelRows& source, Extent from);

// Copies `count` pixels of one row, giving each the destination's fourth byte.
void CopyRow(std::uint32_t* destination, const std::uint32_t* source, int count, std::uint32_t sourceFourthByte,
             std::uint32_t destinationFourthByte);

}  // namespace platform::gdi
