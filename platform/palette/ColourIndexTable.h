// Which system index a rendered colour is shown with, for one realised
// palette: the nearest of the palette's colours, looked up in a table of
// 32 KiB (5 bits of each component, the colour at the middle of each cell),
// so that a swap maps a frame with one load per pixel.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/core/GdiTypes.h"

namespace platform::palette {

class ColourIndexTable {
public:
    // `colours` must not be empty; `systemIndices` holds the system index
    // each colour was realised at, one per colour.
    ColourIndexTable(std::span<const PALETTEENTRY> colours, std::span<const std::uint8_t> systemIndices);

    // `rgb` is 0x00RRGGBB (the fourth byte is ignored).
    std::uint8_t IndexOf(std::uint32_t rgb) const { return indices_[Cell(rgb)]; }
    void MapRow(const std::uint32_t* rgb, std::uint8_t* indices, int count) const;

private:
    static std::size_t Cell(std::uint32_t rgb)
    {
        return ((rgb >> 9) & 0x7C00u) | ((rgb >> 6) & 0x03E0u) | ((rgb >> 3) & 0x001Fu);
    }

    std::array<std::uint8_t, 1u << 15> indices_;
};

// The table for a palette's content and realisation, made once and kept
// while it is among the few used last (windows take turns realising).
const ColourIndexTable& ColourIndexTableFor(std::span<const PALETTEENTRY> colours,
                                            std::span<const std::uint8_t> systemIndices);

}  // namespace platform::palette
