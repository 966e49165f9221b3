// Copies between devices: a window's surface into a compatible bitmap, the
// conversion to 32-bit bottom-up DIB pixels, and DIB pixels drawn onto DCs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/RowBands.h"
#include "tests/support/SurfaceWindow.h"

namespace {

using quelmar_test::DibHeader;
using quelmar_test::DibPixel;
using quelmar_test::DibValue;
using quelmar_test::SurfaceWindow;

// The source rectangle of a window copied onto the destination rectangle
// of a new bitmap of width × height, then converted to DIB pixels.
std::vector<std::uint32_t> CopyInto(SurfaceWindow& window, RECT from, int width, int height, RECT to)
{
    HDC screen = GetDC(&window.hwnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    EXPECT_TRUE(StretchBlt(memory, to.left, to.top, to.right - to.left, to.bottom - to.top, screen, from.left, from.top,
                           from.right - from.left, from.bottom - from.top, SRCCOPY));
    SelectObject(memory, previous);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), 0xDEADBEEF);
    BITMAPINFO info = DibHeader(width, height);
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS), height);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(&window.hwnd, screen);
    return pixels;
}

// The source rectangle copied onto the whole of a new bitmap.
std::vector<std::uint32_t> CopyOut(SurfaceWindow& window, RECT from, int width, int height)
{
    return CopyInto(window, from, width, height, {0, 0, width, height});
}

TEST(StretchBlt, OneToOneCopyKeepsEveryPixelBottomRowFirstAndOpaque)
{
    SurfaceWindow window(5, 3);
    window.FillWithCoordinates();
    const std::vector<std::uint32_t> pixels = CopyOut(window, {0, 0, 5, 3}, 5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(DibPixel(pixels.data(), 5, 3, x, y), DibValue(SurfaceWindow::CoordinateColour(x, y)))
                << x << "," << y;
    EXPECT_EQ(pixels[0], DibValue(SurfaceWindow::CoordinateColour(0, 2))) << "memory starts with the bottom row";
}

// One copy with its expected mapping. The rectangle's right and bottom edges lie outside it, so
// {2, 1, 6, 4} is 4 columns by 3 rows.
struct StretchCase {
    const char* what;
    RECT from;
    int width, height;
    // For destination pixel (x, y): the first source column and row that make
    // it, and how many of each (more than one where the copy shrinks).
    int (*sourceX)(int);
    // Row and column have separate functions because one copy may scale them differently: "part
    // widened" makes three columns of each source column but two rows of the source row.
    int (*sourceY)(int);
    int columnsPerPixel;
    int rowsPerPixel;
};

// The source pixels that fall together, combined as the default stretch mode
// does: AND of their colour bits.
std::uint32_t Combined(int x, int y, int columns, int rows)
{
    std::uint32_t value = 0xFFFFFFFFu;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            value &= DibValue(SurfaceWindow::CoordinateColour(x + c, y + r));
    return value;
}

TEST(StretchBlt, TheSourceRectangleIsStretchedOverTheDestination)
{
    // Traced by hand: in "halved", destination (1, 2) combines source columns 2 and 3 with rows 4
    // and 5. In "part widened" a 2 by 1 part fills 6 by 2, so destination (4, 1) comes from column
    // 1 + 4 / 3 = 2 and row 1 + 1 / 2 = 1.
    const StretchCase cases[] = {
        {"doubled", {0, 0, 4, 3}, 8, 6, [](int x) { return x / 2; }, [](int y) { return y / 2; }, 1, 1},
        {"halved", {0, 0, 8, 6}, 4, 3, [](int x) { return 2 * x; }, [](int y) { return 2 * y; }, 2, 2},
        {"offset part, one to one", {2, 1, 6, 4}, 4, 3, [](int x) { return x + 2; }, [](int y) { return y + 1; }, 1, 1},
        {"part widened", {1, 1, 3, 2}, 6, 2, [](int x) { return 1 + x / 3; }, [](int y) { return 1 + y / 2; }, 1, 1},
    };
    for (const StretchCase& c : cases) {
        // The window is larger than most of the rectangles, so a copy that ignored the rectangle
        // and took the whole surface would show wrong colours.
        SurfaceWindow window(8, 6);
        window.FillWithCoordinates();
        const std::vector<std::uint32_t> pixels = CopyOut(window, c.from, c.width, c.height);
        // ASSERT ends the whole test at the first wrong pixel, so the cases after it do not run;
        // the message names the case and the place.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(DibPixel(pixels.data(), c.width, c.height, x, y),
                          Combined(c.sourceX(x), c.sourceY(y), c.columnsPerPixel, c.rowsPerPixel))
                    << c.what << " at " << x << "," << y;
    }
}

// Rectangles that reach past the window or the bitmap copy only the pixels
// both sides have: nothing is read beyond the window's last column, and the
// bitmap keeps its own size; the rest of the bitmap stays black.
TEST(StretchBlt, CopiesOnlyThePixelsBothSidesHave)
{
    const struct {
        const char* what;
        RECT from;
        int width, height;
        RECT to;
        int scale;  // destination pixels to a source pixel, each way
        int columnsFromTheWindow, rowsFromTheWindow;
    } cases[] = {
        {"doubled past the window's corner", {6, 4, 10, 8}, 8, 8, {0, 0, 8, 8}, 2, 4, 4},
        {"the whole window onto a shorter bitmap", {0, 0, 8, 6}, 8, 4, {0, 0, 8, 6}, 1, 8, 4},
    };
    for (const auto& c : cases) {
        SurfaceWindow window(8, 6);
        window.FillWithCoordinates();
        const std::vector<std::uint32_t> pixels = CopyInto(window, c.from, c.width, c.height, c.to);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const bool copied = x < c.columnsFromTheWindow && y < c.rowsFromTheWindow;
                ASSERT_EQ(DibPixel(pixels.data(), c.width, c.height, x, y),
                          copied ? DibValue(SurfaceWindow::CoordinateColour(c.from.left + x / c.scale,
                                                                            c.from.top + y / c.scale))
                                 : DibValue(qRgb(0, 0, 0)))
                    << c.what << " at " << x << "," << y;
            }
    }
}

TEST(StretchBlt, ACopySharedWithTheSurfaceKeepsItsPictureWhenTheSurfaceChanges)
{
    SurfaceWindow window(4, 4);
    window.FillWithCoordinates();
    HDC screen = GetDC(&window.hwnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    ASSERT_TRUE(StretchBlt(memory, 0, 0, 4, 4, screen, 0, 0, 4, 4, SRCCOPY));

    window.hwnd.surface.ImageForWriting().fill(Qt::black);  // the next frame arrives
    SelectObject(memory, previous);
    std::vector<std::uint32_t> pixels(16);
    BITMAPINFO info = DibHeader(4, 4);
    ASSERT_EQ(GetDIBits(screen, bitmap, 0, 4, pixels.data(), &info, DIB_RGB_COLORS), 4);
    EXPECT_EQ(DibPixel(pixels.data(), 4, 4, 3, 1), DibValue(SurfaceWindow::CoordinateColour(3, 1)));
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(&window.hwnd, screen);
}

TEST(StretchBlt, FailsWithoutPixelsOnEitherSide)
{
    // Both calls draw into a valid 4 by 4 bitmap, so what makes them fail is the source: first the
    // DC of a surface with no pixels, then no DC at all.
    SurfaceWindow window(4, 4);
    SurfaceWindow empty(0, 0);
    HDC screen = GetDC(&window.hwnd);
    HDC emptyScreen = GetDC(&empty.hwnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    EXPECT_FALSE(StretchBlt(memory, 0, 0, 4, 4, emptyScreen, 0, 0, 4, 4, SRCCOPY));
    EXPECT_FALSE(StretchBlt(memory, 0, 0, 4, 4, nullptr, 0, 0, 4, 4, SRCCOPY));
    // The failed copies leave the selection alone, so the clean-up is the same as after a
    // successful one.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(&empty.hwnd, emptyScreen);
    ReleaseDC(&window.hwnd, screen);
}

TEST(GetDIBits, CopiesTheAskedScanLinesCountedFromTheBottom)
{
    SurfaceWindow window(3, 4);
    window.FillWithCoordinates();
    HDC screen = GetDC(&window.hwnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 4);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    StretchBlt(memory, 0, 0, 3, 4, screen, 0, 0, 3, 4, SRCCOPY);
    SelectObject(memory, previous);

    // Room for just the two lines of three pixels: the first line asked for goes to the start of
    // the buffer, not to its place in a full picture.
    std::vector<std::uint32_t> lines(6, 0xDEADBEEF);
    // The header describes the full height of 4, not the two lines asked for, since the start line
    // is counted within the whole picture.
    BITMAPINFO info = DibHeader(3, 4);
    EXPECT_EQ(GetDIBits(screen, bitmap, 1, 2, lines.data(), &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(lines[0], DibValue(SurfaceWindow::CoordinateColour(0, 2))) << "scan line 1 is the second from the bottom";
    // Element 5 is the last pixel of the second line, column 2 of row 1, so both ends of the
    // buffer are checked.
    EXPECT_EQ(lines[5], DibValue(SurfaceWindow::CoordinateColour(2, 1)));
    // With no buffer to fill the count is 0, even though the line range and the header are valid.
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, 4, nullptr, &info, DIB_RGB_COLORS), 0);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(&window.hwnd, screen);
}

// The bitmap's size and the DIB's are kept apart, so that a case can make the lines wider than the
// bitmap or turn their order round.
struct ReadOutCase {
    const char* name;
    int bitmapWidth;
    int bitmapHeight;
    LONG width;   // of the DIB: wider than the bitmap leaves the rest of each line alone
    LONG height;  // negative: a top-down DIB, its first line the top row
};

// A bitmap whose conversion touches more than the least a loop must touch to
// be split among the row-band workers.
constexpr int kSplitWidth = 2048;
// 2048 × 2080 is 4,259,840 pixels, or 17,039,360 bytes at four bytes each.
constexpr int kSplitHeight = 2080;
// Counts the bytes twice, 34,078,720 in all, against the limit. If the limit rises above that, the
// build stops here instead of the large cases quietly running in one loop.
static_assert(std::size_t{kSplitWidth} * kSplitHeight * 4 * 2 >= platform::gdi::kSmallestSplitRowLoop);

class GetDIBitsLayoutTest : public ::testing::TestWithParam<ReadOutCase> {};

// Every layout of the lines gets the bitmap's rows in its own order, whether
// the lines lie in memory as the bitmap's rows do or not, and whether the
// rows are converted in one loop or in bands beside the caller.
TEST_P(GetDIBitsLayoutTest, EveryPixelLandsOnItsLineAndColumn)
{
    const ReadOutCase c = GetParam();
    // The sign of the height only gives the direction, so the number of lines is its absolute
    // value: -4 still means four lines.
    const int lineCount = c.height < 0 ? -c.height : c.height;
    // The row worked out for each line below is a row of the bitmap only while both heights agree.
    ASSERT_EQ(lineCount, c.bitmapHeight);
    SurfaceWindow window(c.bitmapWidth, c.bitmapHeight);
    window.FillWithCoordinates();
    HDC screen = GetDC(&window.hwnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, c.bitmapWidth, c.bitmapHeight);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    StretchBlt(memory, 0, 0, c.bitmapWidth, c.bitmapHeight, screen, 0, 0, c.bitmapWidth, c.bitmapHeight, SRCCOPY);
    SelectObject(memory, previous);

    const bool topDown = c.height < 0;
    // Sized by the DIB's width, not the bitmap's, because each line takes the DIB's full width in
    // memory. The filler marks the pixels that have to stay untouched.
    std::vector<std::uint32_t> lines(static_cast<std::size_t>(c.width) * lineCount, 0xDEADBEEF);
    // The height goes in with its sign, which is what tells GetDIBits which way the lines run.
    BITMAPINFO info = DibHeader(c.width, c.height);
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, lineCount, lines.data(), &info, DIB_RGB_COLORS), lineCount);
    // One failure per line at most: a large case would report millions.
    for (int line = 0; line < lineCount; ++line) {
        const int y = topDown ? line : lineCount - 1 - line;
        for (int x = 0; x < c.width; ++x) {
            // In "WiderBottomUp" columns 0 to 2 hold the bitmap's pixels, while columns 3 and 4
            // must still hold the filler.
            const std::uint32_t expected = x < c.bitmapWidth ? DibValue(SurfaceWindow::CoordinateColour(x, y))
                                                             : 0xDEADBEEF;
            const std::uint32_t got = lines[static_cast<std::size_t>(line) * c.width + x];
            if (got != expected) {
                ADD_FAILURE() << "line " << line << ": pixel " << x << "," << y << " is " << std::hex << got << ", not "
                              << expected;
                // Leaves only this line; the next one is still compared, so the failures show
                // whether a whole band or a single row went wrong.
                break;
            }
        }
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(&window.hwnd, screen);
}

// Each of the three layouts comes small and large, so a failure in only the large one points to
// the split into bands. The names become part of the test names and so use only letters.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GetDIBitsLayoutTest,
    ::testing::Values(ReadOutCase{"BottomUp", 3, 4, 3, 4}, ReadOutCase{"TopDown", 3, 4, 3, -4},
                      ReadOutCase{"WiderBottomUp", 3, 4, 5, 4},
                      ReadOutCase{"LargeBottomUp", kSplitWidth, kSplitHeight, kSplitWidth, kSplitHeight},
                      ReadOutCase{"LargeTopDown", kSplitWidth, kSplitHeight, kSplitWidth, -kSplitHeight},
                      ReadOutCase{"LargeWiderBottomUp", kSplitWidth, kSplitHeight, kSplitWidth + 3, kSplitHeight}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StretchDIBits, DrawsDibPixelsOntoAWindowAndReturnsTheScanLines)
{
    // The window is twice the DIB's size each way, so each DIB pixel covers a block of 2 by 2.
    SurfaceWindow window(4, 4);
    const BITMAPINFO info = DibHeader(2, 2);
    // Bottom row first: blue, green; then the top row: red, white.
    const std::uint32_t pixels[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
    HDC screen = GetDC(&window.hwnd);
    // The result counts the DIB's scan lines, 2, not the 4 rows drawn in the window.
    EXPECT_EQ(StretchDIBits(screen, 0, 0, 4, 4, 0, 0, 2, 2, pixels, &info, DIB_RGB_COLORS, SRCCOPY), 2);
    // One pixel is taken from each block. The top left must be red, the third value in memory, and
    // the lower left blue, the first, so a picture drawn upside down fails.
    const QImage shown = quelmar_test::UprightImage(window.hwnd.surface);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(3, 1), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(1, 3), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(2, 2), qRgb(0, 255, 0));
    ReleaseDC(&window.hwnd, screen);
}

TEST(StretchDIBits, DrawsIntoTheBitmapOfAMemoryDc)
{
    SurfaceWindow window(2, 2);
    HDC screen = GetDC(&window.hwnd);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = DibHeader(1, 1);
    void* targetBits = nullptr;
    // targetBits points at the section's own memory, so what is drawn through the memory DC can be
    // read without a conversion. It may be used only until the section is deleted.
    HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &targetBits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, target);
    // The fourth byte is set here so that the check below can show it is stored as zero while the
    // three colour bytes arrive unchanged.
    const std::uint32_t pixel = 0xFF123456;
    EXPECT_EQ(StretchDIBits(memory, 0, 0, 1, 1, 0, 0, 1, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(*static_cast<std::uint32_t*>(targetBits), 0x00123456u);
    SelectObject(memory, previous);
    DeleteObject(target);
    DeleteDC(memory);
    ReleaseDC(&window.hwnd, screen);
}

TEST(StretchDIBits, WithoutPixelsDrawsNothingAndReturnsZero)
{
    SurfaceWindow window(2, 2);
    window.FillWithCoordinates();
    // A deep copy taken before the calls, to compare the whole surface with afterwards.
    const QImage before = window.hwnd.surface.Image().copy();
    HDC screen = GetDC(&window.hwnd);
    const BITMAPINFO sized = DibHeader(2, 2);
    const BITMAPINFO empty{};
    const std::uint32_t pixels[4] = {};
    // Each call lacks something different: the pixels, then any size in the header and the source
    // rectangle, then the header itself.
    EXPECT_EQ(StretchDIBits(screen, 0, 0, 2, 2, 0, 0, 2, 2, nullptr, &sized, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(screen, 0, 0, 2, 2, 0, 0, 0, 0, pixels, &empty, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(screen, 0, 0, 2, 2, 0, 0, 2, 2, pixels, nullptr, DIB_RGB_COLORS, SRCCOPY), 0);
    // A result of zero is not enough; the surface must also hold the same picture as before.
    EXPECT_EQ(window.hwnd.surface.Image(), before);
    ReleaseDC(&window.hwnd, screen);
}

}  // namespace
