// The view on the emulated 8-bit display: the picture it captures and saves
// holds only colours of its palette and is the picture the window shows, and
// printing reads that picture without touching the palette.
#include <gtest/gtest.h>

#include <QWidget>
#include <fstream>
#include <iterator>
#include <variant>

#include "platform/gdi/PaletteRecord.h"
#include "platform/print/PageDc.h"
#include "platform/print/RecordingDc.h"
#include "platform/seams/CallTrace.h"
#include "tests/support/PaletteFixtures.h"
#include "tests/support/Scratch.h"
#include "tests/view/ViewWindow.h"

namespace {

using quelmar_test::ViewWindow;
using test_support::ColoursOf;
using test_support::Rgb332Entries;
using test_support::ScopedPaletteDisplay;

constexpr int kWidth = 96;
constexpr int kHeight = 72;

// Pixel (x, y), top row 0, of a 32-bit bottom-up DIB, as 0x00RRGGBB.
std::uint32_t DibColour(const CDibImage& dib, int x, int y)
{
    // Rows are stored bottom-up, so y is turned over: in a 96 by 72 picture, (5, 0) is read from
    // index 71 * 96 + 5 = 6821. The mask drops the fourth byte, so that values compare equal to
    // colours taken from elsewhere.
    const int width = dib.m_bmi.bmiHeader.biWidth;
    const int height = dib.m_bmi.bmiHeader.biHeight;
    return static_cast<const std::uint32_t*>(dib.m_pBits)[(height - 1 - y) * width + x] & 0x00FFFFFFu;
}

std::set<std::uint32_t> DibColours(const CDibImage& dib)
{
    std::set<std::uint32_t> colours;
    // Relies on a positive biHeight, the bottom-up form; with a negative one the loop would not
    // run and the set would be empty.
    for (int y = 0; y < dib.m_bmi.bmiHeader.biHeight; ++y)
        for (int x = 0; x < dib.m_bmi.bmiHeader.biWidth; ++x)
            colours.insert(DibColour(dib, x, y));
    return colours;
}

bool Within(const std::set<std::uint32_t>& colours, const std::set<std::uint32_t>& allowed)
{
    // std::includes needs both ranges sorted, which std::set gives. An empty set of colours
    // passes, so callers check the number of colours as well.
    return std::includes(allowed.begin(), allowed.end(), colours.begin(), colours.end());
}

// Pixels of a 32-bit .bmp file, as 0x00RRGGBB.
std::set<std::uint32_t> FileColours(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    // Copied out rather than read through a cast pointer, since the bytes in the vector need not
    // be aligned for the structures.
    std::memcpy(&file, bytes.data(), sizeof(file));
    std::memcpy(&info, bytes.data() + sizeof(file), sizeof(info));
    std::set<std::uint32_t> colours;
    const std::size_t count = static_cast<std::size_t>(info.biWidth) * static_cast<std::size_t>(info.biHeight);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t pixel = 0;
        // Pixels start at bfOffBits and follow one another without padding, as 32-bit rows already
        // end on a four-byte boundary. The order of rows does not matter for a set.
        std::memcpy(&pixel, bytes.data() + file.bfOffBits + i * 4, 4);
        colours.insert(pixel & 0x00FFFFFFu);
    }
    return colours;
}

TEST(PaletteDisplayView, TheCapturedAndSavedPictureHoldOnlyPaletteColoursAndAreTheWindowAsShown)
{
    // Declared before the windows, so it is destroyed after them and outlasts their use of the
    // display.
    ScopedPaletteDisplay display;
    // Another window holds the system palette: the view must take it back.
    test_support::PaletteWindow grey(test_support::GreyEntries());
    grey.Realize();
    ViewWindow view(kWidth, kHeight);
    ASSERT_NE(view->m_cPalette.GetSafeHandle(), nullptr);
    // The window shows what it paints: grabbing it paints it again.
    const QImage shown = view.Hwnd()->widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A reference, read only after the grab, so that the comparison uses the picture as it stands
    // after that last paint.
    const CDibImage& dib = view->m_dib;
    ASSERT_NE(dib.m_pBits, nullptr);
    int width = 0;
    int height = 0;
    dib.GetSize(width, height);
    // Fatal, because the loop below reads both pictures at the same coordinates.
    ASSERT_EQ(shown.size(), QSize(width, height));

    const std::set<std::uint32_t> palette = ColoursOf(Rgb332Entries());
    const std::set<std::uint32_t> captured = DibColours(dib);
    EXPECT_TRUE(Within(captured, palette));
    // A blank picture in one palette colour would pass the check above; this one rules it out.
    EXPECT_GT(captured.size(), 4u) << "the lit scene shows several colours";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(DibColour(dib, x, y), shown.pixel(x, y) & 0x00FFFFFFu) << x << "," << y;

    const quelmar_test::ScratchFolder folder;
    const std::string path = folder / "palette-view.bmp";
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        view->m_dib.WriteBitmapFile(&file);
        // Closed before FileColours opens the same path, so that the whole picture can be read
        // back.
        file.Close();
    }
    // Equal sets mean that saving neither added nor lost a colour; where the pixels lie is not
    // compared here.
    EXPECT_EQ(FileColours(path), captured);
}

TEST(PaletteDisplayView, PrintingDrawsTheCaptured32BitPictureAndNeverTouchesThePalette)
{
    ScopedPaletteDisplay display;
    ViewWindow view(kWidth, kHeight);
    // Painted before the trace starts, so that there is a captured picture to print and the
    // painting's own palette and OpenGL calls stay out of the trace.
    view.Paint();
    int width = 0;
    int height = 0;
    view->m_dib.GetSize(width, height);
    const std::vector<PALETTEENTRY> system = test_support::SystemEntries();
    auto recording = std::make_unique<platform::print::RecordingDc>();
    // Taken before the move, which leaves the unique_ptr empty; the page owns the recorder from
    // then on, and the checks below read it through this reference.
    platform::print::RecordingDc& record = *recording;
    platform::print::PageDc page(std::move(recording));
    ASSERT_TRUE(page.Dc().IsPrinting());

    platform::seams::ScopedCallTrace tracing;
    view->OnDraw(&page.Dc());
    // Only the calls made by OnDraw are looked at; what the checks do afterwards is not among
    // them.
    const std::vector<std::string> calls = tracing.Take();

    for (const char* untouched : {"SelectPalette", "RealizePalette", "wglMakeCurrent", "SwapBuffers"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), untouched), 0) << untouched;
    EXPECT_EQ(record.palette, platform::gdi::DefaultPalette());
    int drawn = 0;
    for (const auto& call : record.Calls()) {
        // Gives null for a recorded call of another kind, so only drawn DIBs are counted, each of
        // which must have the captured picture's full size.
        if (const auto* dib = std::get_if<platform::print::DibDrawn>(&call)) {
            ++drawn;
            EXPECT_EQ(dib->dibWidth, width);
            EXPECT_EQ(dib->dibHeight, height);
            EXPECT_TRUE(dib->hadPixels);
        }
    }
    EXPECT_EQ(drawn, 3) << "the picture three times on the page";
    EXPECT_EQ(view->m_dib.m_bmi.bmiHeader.biBitCount, 32);
    const std::vector<PALETTEENTRY> after = test_support::SystemEntries();
    // Compares red, green and blue only; the entries' flags are left out.
    EXPECT_TRUE(std::equal(system.begin(), system.end(), after.begin(), [](const auto& a, const auto& b) {
        return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue;
    }));
}

TEST(PaletteDisplayView, WithoutTheSettingNoPaletteIsBuiltAndTheWindowHoldsColours)
{
    // No ScopedPaletteDisplay is made here, so the view gets no palette and the surface stores
    // 32-bit colours instead of palette indices.
    ViewWindow view(kWidth, kHeight);
    view.Paint();
    EXPECT_EQ(view->m_cPalette.GetSafeHandle(), nullptr);
    EXPECT_FALSE(view.Hwnd()->surface.IsIndexed());
    EXPECT_EQ(view.Hwnd()->surface.Image().format(), QImage::Format_RGB32);
}

}  // namespace
