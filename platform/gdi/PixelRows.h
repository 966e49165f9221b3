// A view of 32-bit pixel memory, the top row of the picture first, whichever
// way the memory itself runs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::gdi {

struct PixelRows {
    std::uint8_t* top = nullptr;     // the top row of the picture
    std::ptrdiff_t stride = 0;       // bytes from a row to the one below it; negative for bottom-up memory
    int width = 0;
    int height = 0;
    // What every pixel's fourth byte holds in this storage: 0xFF000000 for
    // device pixels (an opaque true-colour image), 0 for DIB pixels.
    std::uint32_t fourthByte = 0;

    bool Empty() const { return !top || width <= 0 || height <= 0; }
    std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(top + y * stride); }
};

}  // namespace platform::gdi
