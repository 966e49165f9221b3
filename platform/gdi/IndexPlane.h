// Colours turned into system palette indices, held for one copy onto a
// device of indices.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/PixelRows.h"

namespace platform::palette {
class ColourIndexTable;
}

namespace platform::gdi {

class IndexPlane {
public:
    IndexPlane() = default;
    // Each of the 32-bit `colours` by the table; empty when `colours` are
    // not 32-bit colours.
    static IndexPlane Of(const PixelRows& colours, const palette::ColourIndexTable& table);

    // Top row first; empty rows for an empty plane.
    PixelRows Rows();

private:
    std::vector<std::uint8_t> indices_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::gdi
