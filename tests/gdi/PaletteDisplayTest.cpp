// The emulated 8-bit display at the GDI level: realising palettes into the
// system palette and the palette messages that follow, surfaces of indices
// shown through the system palette, and device bitmaps of indices read back
// through the DC's palette.
#include <gtest/gtest.h>

#include "platform/gdi/BitmapRecord.h"
#include "platform/gdi/PaletteRecord.h"
#include "platform/palette/SystemPalette.h"
#include "platform/seams/OwnSystemPalette.h"
#include "tests/support/PaletteFixtures.h"
#include "tests/support/SurfaceWindow.h"

namespace {

using quelmar_test::DibPixel;
using quelmar_test::DibValue;
using quelmar_test::SurfaceWindow;
using quelmar_test::UprightScanLine;
using quelmar_test::UprightShown;
using quelmar_test::WindowObject;
using test_support::CreatePaletteFrom;
using test_support::GreyEntries;
using test_support::PaletteWindow;
using test_support::Rgb332Entries;
using test_support::ScopedPaletteDisplay;
using test_support::SystemEntries;

// Compares colours only, leaving peFlags out. The size check comes first because std::equal takes
// its length from a alone and would read past the end of a shorter b.
bool SameColours(const std::vector<PALETTEENTRY>& a, const std::vector<PALETTEENTRY>& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const PALETTEENTRY& x, const PALETTEENTRY& y) {
               return x.peRed == y.peRed && x.peGreen == y.peGreen && x.peBlue == y.peBlue;
           });
}

TEST(PaletteDisplay, TheSystemPaletteStartsAsTheEvenColourCube)
{
    ScopedPaletteDisplay display;
    EXPECT_TRUE(SameColours(SystemEntries(), Rgb332Entries()));
}

TEST(PaletteDisplay, AForegroundRealisationThatChangesTheSystemPaletteTellsEveryTopLevelWindowOnce)
{
    // Declared before the windows, so it is destroyed after them and the emulated display lasts as
    // long as they do.
    ScopedPaletteDisplay display;
    PaletteWindow grey(GreyEntries());
    PaletteWindow cube(Rgb332Entries());

    // Black and white are in both palettes; the other 254 entries change.
    EXPECT_EQ(grey.Realize(), 254u);
    EXPECT_TRUE(SameColours(SystemEntries(), GreyEntries()));
    // The message carries the window that realised its palette, and that window gets it as well,
    // so both lists hold grey's handle once.
    const std::vector<HWND> byGrey = {grey.m_hWnd};
    EXPECT_EQ(grey.paletteChangedBy, byGrey);
    EXPECT_EQ(cube.paletteChangedBy, byGrey);

    EXPECT_EQ(grey.Realize(), 0u) << "the system palette holds it already";
    EXPECT_EQ(cube.paletteChangedBy, byGrey);

    // The system palette is grey by now, so putting the cube back changes the same 254 entries.
    // Grey's list then shows both realisations in order.
    EXPECT_EQ(cube.Realize(), 254u);
    EXPECT_EQ(grey.paletteChangedBy, (std::vector<HWND>{grey.m_hWnd, cube.m_hWnd}));
}

TEST(PaletteDisplay, AForegroundRealisationThatChangesOneEntryTellsTheOtherWindowsToo)
{
    ScopedPaletteDisplay display;
    std::vector<PALETTEENTRY> entries = Rgb332Entries();
    entries[100] = {1, 2, 3, 0};  // a colour the cube does not hold
    PaletteWindow changing(entries);
    PaletteWindow listener(Rgb332Entries());
    // The other 255 entries equal what the system palette starts with, so only the altered one is
    // counted, and a single change is enough to send the message.
    EXPECT_EQ(changing.Realize(), 1u);
    EXPECT_EQ(listener.paletteChangedBy, std::vector<HWND>{changing.m_hWnd});
}

TEST(PaletteDisplay, ABackgroundRealisationChangesNothingAndMapsToTheNearestSystemEntries)
{
    ScopedPaletteDisplay display;
    PaletteWindow grey(GreyEntries());
    PaletteWindow listener(Rgb332Entries());

    EXPECT_EQ(grey.Realize(TRUE), 0u);
    EXPECT_TRUE(SameColours(SystemEntries(), Rgb332Entries()));
    EXPECT_TRUE(listener.paletteChangedBy.empty());
    // The mapping is kept in the palette's own record: systemIndices has one element for each of
    // the 256 logical entries, giving the system entry that stands in for it.
    const auto& indices = static_cast<HPALETTE>(grey.m_palette.GetSafeHandle())->systemIndices;
    ASSERT_EQ(indices.size(), 256u);
    // Grey 109 is nearest to cube entry 91, (109, 109, 85); white to 255.
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[109], 91);
    EXPECT_EQ(indices[255], 255);
}

TEST(PaletteDisplay, WithoutTheSettingNothingIsRealisedAndNoMessageSent)
{
    // This gives the test a system palette of its own but no ScopedPaletteDisplay, so the 8-bit
    // display is not turned on. Grey would otherwise change 254 entries, as in the foreground
    // test.
    platform::seams::ScopedSystemPalette systemPalette;
    PaletteWindow grey(GreyEntries());
    PaletteWindow listener(Rgb332Entries());
    EXPECT_EQ(grey.Realize(), 0u);
    EXPECT_TRUE(SameColours(SystemEntries(), Rgb332Entries()));
    EXPECT_TRUE(listener.paletteChangedBy.empty());
    EXPECT_TRUE(grey.paletteChangedBy.empty());
}

TEST(PaletteDisplay, AnIndexedSurfaceIsShownInTheColoursTheSystemPaletteHoldsNow)
{
    ScopedPaletteDisplay display;
    SurfaceWindow window(3, 2);
    window.hwnd.surface.SetIndexed(true);
    EXPECT_EQ(UprightShown(window.hwnd.surface).pixel(2, 1), qRgb(255, 255, 255)) << "a fresh surface shows white";
    // Writes the index 91 itself, not a colour. The pixels are not touched again, yet they show
    // (109, 109, 85) under the cube and (91, 91, 91) once grey is realised, because the lookup
    // happens when the surface is shown.
    window.hwnd.surface.ImageForWriting().fill(91u);
    EXPECT_EQ(UprightShown(window.hwnd.surface).pixel(1, 1), qRgb(109, 109, 85));

    PaletteWindow grey(GreyEntries());
    grey.Realize();
    EXPECT_EQ(UprightShown(window.hwnd.surface).pixel(1, 1), qRgb(91, 91, 91));
}

// An indexed window whose pixel (x, y) holds index 16 * y + x.
struct IndexedWindow : SurfaceWindow {
    // The factor is 16 whatever the width, so pixel (1, 2) holds 33 even in a 4 by 4 window.
    // Indices are distinct and fit a byte up to 16 by 16, where the last pixel holds 255; a wider
    // window repeats values and a taller one wraps.
    IndexedWindow(int width, int height) : SurfaceWindow(width, height)
    {
        // Must come before the writes below, which store one byte for each pixel.
        hwnd.surface.SetIndexed(true);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                UprightScanLine(hwnd.surface, y)[x] = static_cast<uchar>(16 * y + x);
    }
};

// One read-back: the palette selected into the window DC, the index to look at, which must lie in
// 0 to 255 to have a pixel in the 16 by 16 window, and the colour it must come back as.
struct ReadBackCase {
    const char* name;
    std::vector<PALETTEENTRY> selected;  // empty: the default palette stays selected
    int index;
    std::uint32_t expected;  // 0x00RRGGBB
};

class IndexReadBackTest : public ::testing::TestWithParam<ReadBackCase> {};

// The capture's steps on an indexed window: a compatible bitmap of indices,
// a copy of the indices into it, and a read-back through the window DC.
TEST_P(IndexReadBackTest, CompatibleBitmapsHoldIndicesThatReadBackThroughTheSelectedPalette)
{
    const ReadBackCase& c = GetParam();
    ScopedPaletteDisplay display;
    PaletteWindow grey(GreyEntries());
    grey.Realize();  // the system palette now differs from the cube
    IndexedWindow window(16, 16);
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    CPalette palette;
    if (!c.selected.empty()) {
        // The palette is selected but not realised, so the system palette stays grey. A cube
        // colour read back can then only have come through the DC's palette.
        ASSERT_TRUE(CreatePaletteFrom(palette, c.selected));
        dc.SelectPalette(&palette, FALSE);
    }

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    // Made compatible with the window's DC, whose surface is indexed, which is why the bitmap has
    // 8 bits per pixel. Attach hands the handle to the wrapper, which deletes it.
    bitmap.Attach(::CreateCompatibleBitmap(dc, 16, 16));
    ASSERT_EQ(static_cast<HBITMAP>(bitmap)->BitsPerPixel(), 8);
    CBitmap* previous = memory.SelectObject(&bitmap);
    ASSERT_TRUE(memory.StretchBlt(0, 0, 16, 16, &dc, 0, 0, 16, 16, SRCCOPY));
    // GetDIBits requires a bitmap that is not selected into a DC, so the old one goes back first.
    memory.SelectObject(previous);

    BITMAPINFO info{};
    // The positive height asks for a bottom-up image, so DibPixel needs the height to find a row
    // counted from the top. At 32 bits the rows need no padding, and 16 * 16 * 4 is 1024 bytes.
    info.bmiHeader = {40, 16, 16, 1, 32, BI_RGB, 16 * 16 * 4, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(16 * 16);
    ASSERT_EQ(::GetDIBits(dc, bitmap, 0, 16, pixels.data(), &info, DIB_RGB_COLORS), 16);
    // Undoes the window's fill: index 91 is at x = 11, y = 5, since 16 * 5 + 11 = 91.
    const int x = c.index % 16;
    const int y = c.index / 16;
    EXPECT_EQ(DibPixel(pixels.data(), 16, 16, x, y), DibValue(c.expected));
}

// Index 91 tells the palettes apart: the cube gives (109, 109, 85), grey gives (91, 91, 91). With
// a one-entry palette, index 91 lies past the end and falls back to the grey system palette, while
// index 0 reads that entry, (1, 2, 3).
INSTANTIATE_TEST_SUITE_P(Palettes, IndexReadBackTest,
                         ::testing::Values(ReadBackCase{"ViewPalette", Rgb332Entries(), 91, 0x6D6D55u},
                                           ReadBackCase{"GreyPalette", GreyEntries(), 91, 0x5B5B5Bu},
                                           ReadBackCase{"ShortPaletteBeyondItsEntries", {{1, 2, 3, 0}}, 91, 0x5B5B5Bu},
                                           ReadBackCase{"ShortPaletteWithinItsEntries", {{1, 2, 3, 0}}, 0, 0x010203u},
                                           ReadBackCase{"DefaultPaletteReadsTheSystemPalette", {}, 200, 0xC8C8C8u}),
                         [](const ::testing::TestParamInfo<ReadBackCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits and underscores only.
                             return std::string(info.param.name);
                         });

TEST(PaletteDisplay, ColoursAndIndicesAreNotCopiedIntoEachOther)
{
    ScopedPaletteDisplay display;
    IndexedWindow indexed(4, 4);
    SurfaceWindow colours(4, 4);
    HDC indexedDc = GetDC(&indexed.hwnd);
    HDC coloursDc = GetDC(&colours.hwnd);
    // Sizes match and both DCs are live, so the difference between indices and colours is what
    // makes the copy fail, in either direction.
    EXPECT_FALSE(StretchBlt(coloursDc, 0, 0, 4, 4, indexedDc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_FALSE(StretchBlt(indexedDc, 0, 0, 4, 4, coloursDc, 0, 0, 4, 4, SRCCOPY));
    ReleaseDC(&indexed.hwnd, indexedDc);
    ReleaseDC(&colours.hwnd, coloursDc);
}

TEST(PaletteDisplay, ADibDrawnOnAnIndexedWindowTakesTheNearestEntryOfItsPalette)
{
    ScopedPaletteDisplay display;
    IndexedWindow window(2, 1);
    WindowObject wnd(&window.hwnd);
    CClientDC dc(&wnd);
    CPalette palette;
    ASSERT_TRUE(CreatePaletteFrom(palette, Rgb332Entries()));
    dc.SelectPalette(&palette, FALSE);
    // The system palette starts as this same cube, so realising it moves nothing and entry 91 of
    // the palette is also system entry 91.
    dc.RealizePalette();

    BITMAPINFO info{};
    info.bmiHeader = {40, 2, 1, 1, 32, BI_RGB, 8, 0, 0, 0, 0};
    // Neither colour is in the cube: the first is (108, 108, 84), one below entry 91 in each
    // channel, and the second is 252 in each, three below white. An exact match would find
    // nothing.
    const std::uint32_t dib[2] = {0x6C6C54u, 0xFCFCFCu};  // near (109, 109, 85) and white
    // The result is the number of scan lines drawn, here the one row.
    EXPECT_EQ(::StretchDIBits(dc, 0, 0, 2, 1, 0, 0, 2, 1, dib, &info, DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(UprightScanLine(window.hwnd.surface, 0)[0], 91);
    EXPECT_EQ(UprightScanLine(window.hwnd.surface, 0)[1], 255);
}

}  // namespace
