/*
 * Sets up and observes palettes for tests: an environment variable selects the emulated display,
 * entry lists describe palettes, and a small window realises one of them. CreatePaletteFrom turns
 * a list into the window's palette, Realize applies it, and SystemEntries and ColoursOf give the
 * outcome as values to compare. The display variable belongs to the whole process, so it holds for
 * all code that reads it while the scope object lives.
 */
#include "tests/support/PaletteFixtures.h"

#include <cstdlib>

#include "platform/core/DisplaySetting.h"
#include "platform/palette/SystemPalette.h"

namespace test_support {

ScopedPaletteDisplay::ScopedPaletteDisplay() { setenv(platform::gl::kDisplayDepthVariable, "8", 1); }

ScopedPaletteDisplay::~ScopedPaletteDisplay() { unsetenv(platform::gl::kDisplayDepthVariable); }

std::vector<PALETTEENTRY> Rgb332Entries()
{
    std::vector<PALETTEENTRY> entries(256);
    // Multiplying before dividing makes the top step exactly 255. Entry 77 (binary 01 001 101) has
    // red 5, green 1 and blue 1, giving (182, 36, 85).
    for (int i = 0; i < 256; ++i) {
        entries[static_cast<std::size_t>(i)] = {static_cast<BYTE>((i & 7) * 255 / 7),
                                                static_cast<BYTE>(((i >> 3) & 7) * 255 / 7),
                                                static_cast<BYTE>(((i >> 6) & 3) * 255 / 3), 0};
    }
    return entries;
}

std::vector<PALETTEENTRY> GreyEntries()
{
    std::vector<PALETTEENTRY> entries(256);
    for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<BYTE>(i);
        entries[static_cast<std::size_t>(i)] = {level, level, level, 0};
    }
    return entries;
}

// Equal colours collapse into one, so the set can be smaller than the list; peFlags plays no part.
std::set<std::uint32_t> ColoursOf(const std::vector<PALETTEENTRY>& entries)
{
    std::set<std::uint32_t> colours;
    for (const PALETTEENTRY& e : entries)
        colours.insert((static_cast<std::uint32_t>(e.peRed) << 16) | (e.peGreen << 8) | e.peBlue);
    return colours;
}

// Returns a copy, so a list taken before a realisation stays as it was for comparison afterwards.
std::vector<PALETTEENTRY> SystemEntries()
{
    const auto& system = platform::palette::SystemPaletteEntries();
    return {system.begin(), system.end()};
}

BOOL CreatePaletteFrom(CPalette& palette, const std::vector<PALETTEENTRY>& entries)
{
    // LOGPALETTE's entries run on past the struct, so header and entries share one byte buffer,
    // which lives until CreatePalette returns.
    std::vector<std::uint8_t> record(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(record.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        logical->palPalEntry[i] = entries[i];
    return palette.CreatePalette(logical);
}

PaletteWindow::PaletteWindow(const std::vector<PALETTEENTRY>& entries)
{
    CreatePaletteFrom(m_palette, entries);
    CreateEx(0, nullptr, "palette window", 0, 0, 0, 16, 16, nullptr, 0);
}

PaletteWindow::~PaletteWindow()
{
    // No window exists here if creation failed or a test destroyed it already.
    if (m_hWnd)
        DestroyWindow();
}

UINT PaletteWindow::Realize(BOOL bForceBackground)
{
    CClientDC dc(this);
    CPalette* previous = dc.SelectPalette(&m_palette, bForceBackground);
    const UINT changed = dc.RealizePalette();
    // The old palette goes back before the DC is released, so m_palette is not left selected in
    // it.
    dc.SelectPalette(previous, FALSE);
    return changed;
}

LRESULT PaletteWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PALETTECHANGED)
        paletteChangedBy.push_back(reinterpret_cast<HWND>(wParam));
    if (message == WM_QUERYNEWPALETTE)
        ++queryNewPaletteCount;
    return CWnd::WindowProc(message, wParam, lParam);
}

}  // namespace test_support
