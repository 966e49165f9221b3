/*
 * Scans the list once, keeping the closest colour so far, and stops early at an exact match.
 */
#include "platform/palette/NearestEntry.h"

#include <limits>

namespace platform::palette {

std::size_t NearestEntry(std::span<const PALETTEENTRY> entries, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < entries.size() && bestDistance > 0; ++i) {
        const int dr = entries[i].peRed - red;
        const int dg = entries[i].peGreen - green;
        const int db = entries[i].peBlue - blue;
        // At most 3 * 255 * 255 = 195075, so an int holds it and the first entry always beats the
        // starting distance.
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace platform::palette
