// Device-independent bitmaps as bitmap and icon resources store them: a
// BITMAPINFOHEADER-style header, a colour table, then the pixel rows (each
// padded to 4 bytes; bottom row first unless the height is negative).
// Uncompressed images of 1, 4, 8, 24 and 32 bits per pixel are understood.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::res {

inline constexpr std::uint32_t kDibUncompressed = 0;  // BI_RGB

// Larger sides are refused; no resource image comes near them.
inline constexpr std::int32_t kMaxDibSide = 16384;

// A decoded picture: top row first, each pixel 0xAARRGGBB.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct DibHeader {
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // as stored, without the sign
    bool topDown = false;     // a negative stored height
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<std::uint32_t> colourTable;  // 0x00RRGGBB
    std::size_t bitsOffset = 0;              // where the pixel rows start
    std::size_t rowStride = 0;               // bytes per row, padding included
};

// The header and colour table; nothing if they are cut short, the depth or
// compression is not understood, or the sizes are out of range. The pixel
// rows are not checked.
std::optional<DibHeader> ReadDibHeader(std::span<const std::uint8_t> dib);

// The whole picture, opaque; nothing when any part of it is missing.
std::optional<DecodedImage> DecodeDib(std::span<const std::uint8_t> dib);

// `rows` rows of `header`'s depth and width, starting at `bits`, as opaque
// pixels (alpha 0xFF, also at 32 bits per pixel), top row first.
std::optional<DecodedImage> DecodeDibRows(const DibHeader& header, std::span<const std::uint8_t> bits, int rows,
                                          bool topDown);

}  // namespace platform::res
