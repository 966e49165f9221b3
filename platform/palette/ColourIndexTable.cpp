/*
 * Precomputes the system index of the nearest palette colour for every 15-bit colour and keeps the
 * latest tables for reuse. Filling a table takes 32768 nearest-colour searches, so
 * ColourIndexTableFor first looks for one with the same content.
 */
#include "platform/palette/ColourIndexTable.h"

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

#include "platform/palette/NearestEntry.h"

namespace platform::palette {
namespace {

constexpr std::size_t kTablesKept = 4;

struct KeptTable {
    std::vector<std::uint8_t> key;  // red, green, blue, system index of each colour
    std::unique_ptr<ColourIndexTable> table;
};

// The indices are part of the key because the same colours can be realised at other system
// positions. `systemIndices` must be at least as long as `colours`.
std::vector<std::uint8_t> KeyOf(std::span<const PALETTEENTRY> colours, std::span<const std::uint8_t> systemIndices)
{
    std::vector<std::uint8_t> key;
    key.reserve(colours.size() * 4);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        key.insert(key.end(), {colours[i].peRed, colours[i].peGreen, colours[i].peBlue, systemIndices[i]});
    }
    return key;
}

// The middle of a 5-bit cell, on the 8-bit scale.
std::uint8_t CellMiddle(std::size_t level) { return static_cast<std::uint8_t>((level << 3) | 4); }

}  // namespace

ColourIndexTable::ColourIndexTable(std::span<const PALETTEENTRY> colours, std::span<const std::uint8_t> systemIndices)
{
    for (std::size_t cell = 0; cell < indices_.size(); ++cell) {
        // Cell 0x7C00 is red level 31 with green and blue 0, so the search is for the colour (252,
        // 4, 4).
        const std::size_t nearest = NearestEntry(colours, CellMiddle(cell >> 10), CellMiddle((cell >> 5) & 31),
                                                 CellMiddle(cell & 31));
        indices_[cell] = systemIndices[nearest];
    }
}

void ColourIndexTable::MapRow(const std::uint32_t* rgb, std::uint8_t* indices, int count) const
{
    for (int i = 0; i < count; ++i)
        indices[i] = indices_[Cell(rgb[i])];
}

const ColourIndexTable& ColourIndexTableFor(std::span<const PALETTEENTRY> colours,
                                            std::span<const std::uint8_t> systemIndices)
{
    static std::list<KeptTable> kept;  // the one used last first
    std::vector<std::uint8_t> key = KeyOf(colours, systemIndices);
    auto found = std::find_if(kept.begin(), kept.end(), [&](const KeptTable& t) { return t.key == key; });
    if (found != kept.end()) {
        // Moves the list node without copying it, so references to the table stay valid.
        kept.splice(kept.begin(), kept, found);
        return *kept.front().table;
    }
    // Drops the table unused for longest; a returned reference therefore ends once four other
    // tables have been used since.
    if (kept.size() == kTablesKept)
        kept.pop_back();
    kept.push_front({std::move(key), std::make_unique<ColourIndexTable>(colours, systemIndices)});
    return *kept.front().table;
}

}  // namespace platform::palette
