// The emulated 8-bit display for the length of a test, the view's 3-3-2
// palette and a grey ramp as entry lists, and a second top-level window that
// realises a palette of its own and notes the palette messages it receives.
#pragma once

#include <set>
#include <vector>

#include "platform/Gdi.h"
#include "platform/framework/Wnd.h"
#include "platform/seams/OwnSystemPalette.h"

namespace test_support {

// QUELMAR_DISPLAY_DEPTH=8 and a system palette as at start, and both undone
// at the end.
class ScopedPaletteDisplay {
public:
    ScopedPaletteDisplay();
    ~ScopedPaletteDisplay();
    ScopedPaletteDisplay(const ScopedPaletteDisplay&) = delete;
    ScopedPaletteDisplay& operator=(const ScopedPaletteDisplay&) = delete;

private:
    platform::seams::ScopedSystemPalette systemPalette_;
};

// 256 entries: red 3 bits at 0, green 3 at 3, blue 2 at 6, each spread
// evenly over 0 to 255 (the view's palette on the emulated display).
std::vector<PALETTEENTRY> Rgb332Entries();
// 256 greys, entry i = (i, i, i).
std::vector<PALETTEENTRY> GreyEntries();

// 0x00RRGGBB of each entry.
std::set<std::uint32_t> ColoursOf(const std::vector<PALETTEENTRY>& entries);
// The system palette's entries now.
std::vector<PALETTEENTRY> SystemEntries();

BOOL CreatePaletteFrom(CPalette& palette, const std::vector<PALETTEENTRY>& entries);

// A top-level window with a palette of its own.
class PaletteWindow : public CWnd {
public:
    explicit PaletteWindow(const std::vector<PALETTEENTRY>& entries);
    ~PaletteWindow() override;

    // Selects the palette into a DC of the window, realises it and gives the
    // DC back; RealizePalette's result.
    UINT Realize(BOOL bForceBackground = FALSE);

    // wParam of each WM_PALETTECHANGED, in order, and the WM_QUERYNEWPALETTE
    // messages received.
    std::vector<HWND> paletteChangedBy;
    int queryNewPaletteCount = 0;

    CPalette m_palette;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace test_support
