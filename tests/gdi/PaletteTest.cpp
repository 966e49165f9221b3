// Logical palettes: made from explicit entries, selected into a DC (the call
// returns the palette selected before), realised on a true-colour display.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/GdiObject.h"
#include "tests/support/SurfaceWindow.h"

namespace {

using quelmar_test::SurfaceWindow;
using quelmar_test::WindowObject;

// Builds a LOGPALETTE of any length in a byte buffer that it owns, so what Get returns is valid
// only while the record lives. LOGPALETTE has one entry built in, which leaves room for one more
// than needed and keeps the structure whole even with no entries.
struct PaletteRecord {
    explicit PaletteRecord(std::vector<PALETTEENTRY> entries)
        : storage(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY))
    {
        // Storage has its full size by now, because members are initialised before the
        // constructor's body runs.
        auto* record = Get();
        record->palVersion = 0x300;
        record->palNumEntries = static_cast<WORD>(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            record->palPalEntry[i] = entries[i];
    }
    LOGPALETTE* Get() { return reinterpret_cast<LOGPALETTE*>(storage.data()); }
    std::vector<std::uint8_t> storage;
};

TEST(Palette, KeepsTheEntriesItWasMadeFrom)
{
    // The flag on the last entry checks that peFlags is kept along with the colours.
    PaletteRecord record({{0, 0, 0, 0}, {109, 109, 85, 0}, {255, 255, 255, PC_NOCOLLAPSE}});
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(record.Get()));
    EXPECT_EQ(palette.GetEntryCount(), 3);
    PALETTEENTRY entries[3] = {};
    EXPECT_EQ(palette.GetPaletteEntries(0, 3, entries), 3u);
    EXPECT_EQ(entries[1].peRed, 109);
    EXPECT_EQ(entries[1].peBlue, 85);
    EXPECT_EQ(entries[2].peFlags, PC_NOCOLLAPSE);
}

TEST(Palette, RecordsThatDescribeNoPaletteMakeNone)
{
    // Each record has a single fault: this one has the right version but a count of zero, the next
    // a good entry under a wrong version.
    PaletteRecord empty({});
    PaletteRecord wrongVersion({{1, 2, 3, 0}});
    wrongVersion.Get()->palVersion = 0x200;
    const int start = platform::gdi::LiveObjectCount();
    EXPECT_EQ(CreatePalette(nullptr), nullptr);
    EXPECT_EQ(CreatePalette(empty.Get()), nullptr);
    EXPECT_EQ(CreatePalette(wrongVersion.Get()), nullptr);
    EXPECT_EQ(platform::gdi::LiveObjectCount(), start);
}

TEST(Palette, SelectReturnsThePaletteSelectedBeforeAndRealizeMapsNothingOnTrueColour)
{
    SurfaceWindow window(2, 2);
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    PaletteRecord record({{1, 2, 3, 0}});
    CPalette palette;
    palette.CreatePalette(record.Get());

    // The default palette is kept so that it can be put back below, before the palette selected
    // here is destroyed.
    CPalette* original = dc.SelectPalette(&palette, FALSE);
    ASSERT_NE(original, nullptr) << "a DC starts with the default palette";
    EXPECT_EQ(dc.RealizePalette(), 0u);
    EXPECT_EQ(dc.SelectPalette(original, FALSE), &palette) << "the attached wrapper comes back";
    // Selecting what is already selected returns that same palette, which proves that the call
    // before really put the default back.
    EXPECT_EQ(dc.SelectPalette(original, FALSE), original);
}

TEST(Palette, AnEmptyPaletteObjectSelectsNothing)
{
    SurfaceWindow window(2, 2);
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    PaletteRecord record({{1, 2, 3, 0}});
    CPalette selected;
    selected.CreatePalette(record.Get());
    dc.SelectPalette(&selected, FALSE);

    // No handle is attached, so selecting it fails with NULL. Passing that NULL back, as code
    // restoring the previous palette would, must also leave the DC alone; the last call shows that
    // selected is still in place.
    CPalette empty;
    CPalette* previous = dc.SelectPalette(&empty, FALSE);
    EXPECT_EQ(previous, nullptr);
    dc.SelectPalette(previous, FALSE);
    EXPECT_EQ(dc.SelectPalette(&selected, FALSE), &selected) << "nothing changed in between";
}

TEST(Palette, DeletingASelectedPaletteLeavesTheDcWithTheDefault)
{
    SurfaceWindow window(2, 2);
    HDC dc = GetDC(&window.hwnd);
    PaletteRecord record({{1, 2, 3, 0}});
    HPALETTE palette = CreatePalette(record.Get());
    HPALETTE original = SelectPalette(dc, palette, FALSE);
    // Counted while the palette is live and selected, so the drop of one is the palette itself:
    // being selected does not keep it alive.
    const int count = platform::gdi::LiveObjectCount();

    EXPECT_TRUE(DeleteObject(palette));
    EXPECT_EQ(platform::gdi::LiveObjectCount(), count - 1);
    // Getting original back as the previous palette shows that the DC had already fallen back to
    // the default when its palette was deleted.
    EXPECT_EQ(SelectPalette(dc, original, FALSE), original);
    // The call reports success yet destroys nothing, as the next selection still returns the same
    // handle.
    EXPECT_TRUE(DeleteObject(original)) << "a stock palette is not deleted";
    EXPECT_EQ(SelectPalette(dc, original, FALSE), original);
    ReleaseDC(&window.hwnd, dc);
}

}  // namespace
