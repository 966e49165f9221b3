/*
 * Holds one table of 256 colours and works out which index in it each entry of a palette gets. The
 * accessor and both realise functions reach the table through Entries(), so what a foreground call
 * writes is what later background calls search. The table is never empty, as NearestEntry
 * requires, and its positions fit the one-byte indices handed back.
 */
#include "platform/palette/SystemPalette.h"

#include <algorithm>

#include "platform/palette/NearestEntry.h"
#include "platform/seams/OwnSystemPalette.h"

namespace platform::palette {
namespace {

SystemEntries ColourCube()
{
    SystemEntries cube{};
    for (int i = 0; i < kSystemPaletteSize; ++i) {
        // Entry 75 is 1 * 64 + 1 * 8 + 3, so red is 3 * 255 / 7 = 109, green 36 and blue 85.
        cube[static_cast<std::size_t>(i)] = {static_cast<BYTE>((i & 7) * 255 / 7),
                                             static_cast<BYTE>(((i >> 3) & 7) * 255 / 7),
                                             static_cast<BYTE>(((i >> 6) & 3) * 255 / 3), 0};
    }
    return cube;
}

static_assert(kSystemPaletteSize == seams::kOwnSystemPaletteSize);

SystemEntries& Entries()
{
    // A test's own palette, while one is in force, starts as the display does.
    if (seams::OwnSystemPaletteEntries* own = seams::InForce<seams::OwnSystemPalettes>()) {
        if (!own->has_value())
            *own = ColourCube();
        return **own;
    }
    static SystemEntries entries = ColourCube();
    return entries;
}

// Leaves peFlags out, so an entry that differs only in its flags does not count as changed.
bool SameColour(const PALETTEENTRY& a, const PALETTEENTRY& b)
{
    return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue;
}

}  // namespace

const SystemEntries& SystemPaletteEntries() { return Entries(); }

int RealizeInForeground(std::span<const PALETTEENTRY> entries, std::vector<std::uint8_t>& systemIndices)
{
    SystemEntries& system = Entries();
    const std::size_t placed = std::min<std::size_t>(entries.size(), kSystemPaletteSize);
    int changed = 0;
    for (std::size_t i = 0; i < placed; ++i) {
        if (!SameColour(system[i], entries[i]))
            ++changed;
        system[i] = {entries[i].peRed, entries[i].peGreen, entries[i].peBlue, 0};
    }
    systemIndices.resize(entries.size());
    // Runs after the new colours are in place: of 300 entries, the last 44 are matched against the
    // 256 just written, not the colours they replaced.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        systemIndices[i] = i < placed ? static_cast<std::uint8_t>(i)
                                      : static_cast<std::uint8_t>(NearestEntry(system, entries[i].peRed,
                                                                               entries[i].peGreen, entries[i].peBlue));
    }
    return changed;
}

void RealizeInBackground(std::span<const PALETTEENTRY> entries, std::vector<std::uint8_t>& systemIndices)
{
    const SystemEntries& system = Entries();
    systemIndices.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        systemIndices[i] = static_cast<std::uint8_t>(NearestEntry(system, entries[i].peRed, entries[i].peGreen,
                                                                  entries[i].peBlue));
    }
}

}  // namespace platform::palette
