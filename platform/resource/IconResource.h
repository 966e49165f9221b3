// Icons: a group resource lists the sizes of one icon, each entry naming the
// icon resource that holds that image. An icon image is a DIB whose header
// states twice the picture's height: the colour rows, then a 1-bit AND mask
// in which a set bit leaves the pixel transparent.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resource/DibDecoder.h"

namespace platform::res {

struct IconGroupEntry {
    std::uint16_t width = 0;  // 256 is stored as 0
    std::uint16_t height = 0;
    std::uint8_t colourCount = 0;  // 0 for 256 colours or more
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t bytesInResource = 0;
    std::uint16_t iconId = 0;  // the name of the icon resource with the image
};

std::optional<std::vector<IconGroupEntry>> ReadIconGroup(std::span<const std::uint8_t> data);

// Transparent pixels are 0x00000000. A 32-bit image with any alpha set uses
// its alpha channel; every other image its AND mask.
std::optional<DecodedImage> DecodeIconImage(std::span<const std::uint8_t> data);

}  // namespace platform::res
