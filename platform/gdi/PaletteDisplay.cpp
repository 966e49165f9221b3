/*
 * Ties a DC's logical palette to the system palette. Realising fills the palette record's
 * systemIndices, and the colour-to-index table is later built from them. The reverse direction,
 * from index to colour, reads the palette entries directly and does not depend on realisation.
 */
#include "platform/gdi/PaletteDisplay.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/core/DisplaySetting.h"
#include "platform/gdi/PaletteRecord.h"
#include "platform/palette/ColourIndexTable.h"
#include "platform/palette/SystemPalette.h"
#include "platform/window/PaletteBroadcast.h"
#include "platform/window/WindowHandle.h"

namespace platform::gdi {
namespace {

// Packs to 0x00RRGGBB and drops the entry's flags: red 255, green 128, blue 0 gives 0x00FF8000.
std::uint32_t Rgb(const PALETTEENTRY& entry)
{
    return (static_cast<std::uint32_t>(entry.peRed) << 16) | (static_cast<std::uint32_t>(entry.peGreen) << 8) |
           entry.peBlue;
}

const std::array<std::uint8_t, palette::kSystemPaletteSize>& IdentityIndices()
{
    static const auto identity = [] {
        std::array<std::uint8_t, palette::kSystemPaletteSize> indices{};
        std::iota(indices.begin(), indices.end(), std::uint8_t{0});
        return indices;
    }();
    return identity;
}

}  // namespace

UINT RealizeSelectedPalette(HDC__& dc)
{
    HPALETTE logical = dc.palette;
    if (dc.kind != HDC__::Kind::Window || !logical || logical->entries.empty() || !IsLiveWindow(dc.window) ||
        !gl::DisplayNeedsPalette())
        return 0;
    // The palette's indices are refreshed here too, but 0 is returned and no window is told.
    if (dc.paletteInBackground) {
        palette::RealizeInBackground(logical->entries, logical->systemIndices);
        return 0;
    }
    const int changed = palette::RealizeInForeground(logical->entries, logical->systemIndices);
    if (changed > 0)
        BroadcastPaletteChanged(dc.window);
    return static_cast<UINT>(changed);
}

const palette::ColourIndexTable& ColourIndexTableOf(const HDC__& dc)
{
    HPALETTE logical = dc.palette;
    if (!logical || logical->entries.empty())
        return palette::ColourIndexTableFor(palette::SystemPaletteEntries(), IdentityIndices());
    // Entries are not empty here, so equal sizes mean that a realisation has filled the indices.
    if (logical->systemIndices.size() == logical->entries.size())
        return palette::ColourIndexTableFor(logical->entries, logical->systemIndices);
    // Never realised: it shows as if realised in the background now.
    std::vector<std::uint8_t> nearest;
    // The indices go into a local list, so the record still counts as unrealised and the next call
    // matches again.
    palette::RealizeInBackground(logical->entries, nearest);
    return palette::ColourIndexTableFor(logical->entries, nearest);
}

std::array<std::uint32_t, 256> IndexColoursOf(const HDC__& dc)
{
    std::array<std::uint32_t, 256> colours{};
    const auto& system = palette::SystemPaletteEntries();
    std::transform(system.begin(), system.end(), colours.begin(), Rgb);
    // Laid over the system colours: a 16-entry palette replaces indices 0 to 15 and leaves 16 to
    // 255. The minimum keeps a palette of more than 256 entries inside the array, and the default
    // palette replaces nothing.
    if (HPALETTE logical = dc.palette) {
        const std::size_t count = std::min(logical->entries.size(), colours.size());
        std::transform(logical->entries.begin(), logical->entries.begin() + static_cast<std::ptrdiff_t>(count),
                       colours.begin(), Rgb);
    }
    return colours;
}

}  // namespace platform::gdi
