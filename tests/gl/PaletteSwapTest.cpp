// Swapping onto a window of the emulated 8-bit display: each rendered colour
// becomes the system index of the nearest entry of the palette realised in
// the window's DC.
#include <gtest/gtest.h>

#include "platform/gl/OpenGL.h"
#include "tests/support/BareWindow.h"
#include "tests/support/PaletteFixtures.h"

namespace {

using quelmar_test::BareWindow;
using quelmar_test::ContextOwner;
using test_support::CreatePaletteFrom;
using test_support::GreyEntries;
using test_support::Rgb332Entries;
using test_support::ScopedPaletteDisplay;

enum class Realised { Foreground, Background, Nothing };

struct SwapCase {
    const char* name;
    std::vector<PALETTEENTRY> palette;
    Realised realised;
    BYTE red, green, blue;  // the colour rendered
    int expectedIndex;
};

class PaletteSwapTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(PaletteSwapTest, EachRenderedColourBecomesTheSystemIndexOfItsNearestEntry)
{
    const SwapCase& c = GetParam();
    ScopedPaletteDisplay display;
    BareWindow window(5, 3);
    ASSERT_TRUE(window.SetViewPixelFormat());
    ASSERT_TRUE(window.hwnd.surface.IsIndexed());
    CPalette palette;
    ASSERT_TRUE(CreatePaletteFrom(palette, c.palette));
    if (c.realised != Realised::Nothing) {
        SelectPalette(&window.dc, palette, c.realised == Realised::Background);
        RealizePalette(&window.dc);
    }
    ContextOwner context(wglCreateContext(&window.dc));
    ASSERT_TRUE(wglMakeCurrent(&window.dc, context.hrc));
    glClearColor(c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    ASSERT_TRUE(SwapBuffers(&window.dc));

    const QImage& image = window.hwnd.surface.Image();
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.size(), QSize(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image.scanLine(y)[x], c.expectedIndex) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteSwapTest,
                         ::testing::Values(
                             // The view's palette in the foreground: its entry 91 is system entry 91.
                             SwapCase{"ViewPaletteEntry91", Rgb332Entries(), Realised::Foreground, 109, 109, 85, 91},
                             SwapCase{"ViewPaletteNearWhite", Rgb332Entries(), Realised::Foreground, 250, 252, 240,
                                      255},
                             // Greys in the foreground take the system palette over.
                             SwapCase{"GreyForeground", GreyEntries(), Realised::Foreground, 204, 204, 204, 204},
                             // Greys in the background go to the nearest entries of the cube.
                             SwapCase{"GreyBackground", GreyEntries(), Realised::Background, 108, 108, 108, 91},
                             // A palette never realised shows as if realised in the background.
                             SwapCase{"GreyNeverRealised", GreyEntries(), Realised::Nothing, 108, 108, 108, 91}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

TEST(PaletteSwap, OnTrueColourTheSurfaceKeepsColours)
{
    BareWindow window(2, 2);
    ASSERT_TRUE(window.SetViewPixelFormat());
    EXPECT_FALSE(window.hwnd.surface.IsIndexed());
    EXPECT_EQ(window.hwnd.surface.Image().format(), QImage::Format_RGB32);
}

}  // namespace
