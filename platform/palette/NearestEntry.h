// The entry of a list of colours nearest to a colour, by the squared
// distance of the red, green and blue levels; the first of equals wins.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/GdiTypes.h"

namespace platform::palette {

// Position in `entries` (which must not be empty) of the nearest colour.
std::size_t NearestEntry(std::span<const PALETTEENTRY> entries, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue);

}  // namespace platform::palette
