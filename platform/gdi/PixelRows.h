// A view of pixel memory, the top row of the picture first, whichever way
// the memory itself runs: 32-bit colours, or on the emulated 8-bit display
// one byte per pixel holding a system palette index.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::gdi {

struct PixelRows {
    std::uint8_t* top = nullptr;  // the top row of the picture
    std::ptrdiff_t stride = 0;    // bytes from a row to the one below it; negative for bottom-up memory
    int width = 0;
    int height = 0;
    // What every pixel's fourth byte holds in this storage: 0xFF000000 for
    // device pixels (an opaque true-colour image); 0 for DIB pixels, where
    // it carries nothing and is written as 0 (a capture, which writes 0xFF,
    // aside).
    std::uint32_t fourthByte = 0;
    int bitsPerPixel = 32;  // 32, or 8 for indices

    bool Empty() const { return !top || width <= 0 || height <= 0; }
    bool Indexed() const { return bitsPerPixel == 8; }
    std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(top + y * stride); }
    std::uint8_t* IndexRow(int y) const { return top + y * stride; }
};

}  // namespace platform::gdi
