// Shrinking with no stretch mode set: both stretching calls shrink as the
// system's default mode does, combining the pixels that fall together by AND
// of their colour bits, so a thin dark line on a light ground is kept
// whichever of the dropped rows or columns it lies in, and white stays white.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SurfacePicture.h"
#include "tests/support/SurfaceWindow.h"

namespace {

using quelmar_test::DibHeader;
using quelmar_test::DibPixel;
using quelmar_test::SurfaceWindow;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kLine = 0x30285A;   // the wire sphere's dark blue
constexpr std::uint32_t kLight = 0xF0E0FF;  // a light colour that is not white

// A picture as rows of letters, top row first: '.' white, '#' the dark line,
// 'l' the light colour.
using Picture = std::vector<std::string>;

std::uint32_t ColourOf(char letter)
{
    switch (letter) {
    case '#': return kLine;
    case 'l': return kLight;
    default: return kWhite;
    }
}

enum class Call { StretchBltFromAWindow, StretchDIBitsOntoAWindow };

struct ShrinkCase {
    std::string name;
    Picture source;
    int width;  // of the destination; negative mirrors it (StretchDIBits only)
    int height;
    Picture expected;  // what the destination shows, top row first
};

// One picture a line wide, with the line in column `at` of `columns`.
Picture VerticalLine(int columns, int rows, int at)
{
    std::string row(static_cast<std::size_t>(columns), '.');
    row[static_cast<std::size_t>(at)] = '#';
    return Picture(static_cast<std::size_t>(rows), row);
}

Picture HorizontalLine(int columns, int rows, int at)
{
    Picture picture(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), '.'));
    picture[static_cast<std::size_t>(at)] = std::string(static_cast<std::size_t>(columns), '#');
    return picture;
}

std::vector<ShrinkCase> Cases()
{
    std::vector<ShrinkCase> cases;
    // A one-pixel line in every place it can take within the dropped
    // columns or rows of a 2:1 and a 3:1 shrink.
    for (const int ratio : {2, 3}) {
        for (int at = 0; at < 3 * ratio; ++at) {
            const std::string where = std::to_string(ratio) + "to1_at" + std::to_string(at);
            cases.push_back({"column_" + where, VerticalLine(3 * ratio, 2, at), 3, 2, VerticalLine(3, 2, at / ratio)});
            cases.push_back({"row_" + where, HorizontalLine(2, 3 * ratio, at), 2, 3, HorizontalLine(2, 3, at / ratio)});
        }
    }
    cases.push_back({"white_stays_white_3to1_both_ways", Picture(6, "......"), 2, 2, {"..", ".."}});
    cases.push_back({"a_light_colour_keeps_its_bits_on_white", {"l..l..", "......"}, 2, 1, {"ll"}});
    // A dark line at a corner of a 3 × 3 block, shrunk both ways at once.
    cases.push_back({"diagonal_corner_3to1_both_ways",
                     {"......", "......", ".....#", "#.....", "......", "......"},
                     2,
                     2,
                     {".#", "#."}});
    // 5:2: the first pixel takes source columns 0 and 1, the second 2 to 4.
    cases.push_back({"uneven_5to2", {"..#..", "..#.."}, 2, 2, {".#", ".#"}});
    cases.push_back({"uneven_5to2_first", {".#...", ".#..."}, 2, 2, {"#.", "#."}});
    return cases;
}

std::vector<std::uint32_t> BottomUpDib(const Picture& picture)
{
    const int height = static_cast<int>(picture.size());
    const int width = static_cast<int>(picture[0].size());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>((height - 1 - y) * width + x)] =
                ColourOf(picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    return pixels;
}

// What the destination holds after the call, as colours top row first.
std::vector<std::uint32_t> Shrunk(Call call, const Picture& source, int width, int height)
{
    const int sourceWidth = static_cast<int>(source[0].size());
    const int sourceHeight = static_cast<int>(source.size());
    const int columns = width < 0 ? -width : width;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(columns * height));
    if (call == Call::StretchDIBitsOntoAWindow) {
        SurfaceWindow window(columns, height);
        const std::vector<std::uint32_t> pixels = BottomUpDib(source);
        const BITMAPINFO info = DibHeader(sourceWidth, sourceHeight);
        HDC dc = GetDC(&window.hwnd);
        EXPECT_EQ(StretchDIBits(dc, width < 0 ? columns : 0, 0, width, height, 0, 0, sourceWidth, sourceHeight,
                                pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY),
                  sourceHeight);
        ReleaseDC(&window.hwnd, dc);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(quelmar_test::UprightScanLine(window.hwnd.surface, y));
            for (int x = 0; x < columns; ++x) {
                // The window's pixels stay opaque, whatever the DIB's fourth byte holds.
                EXPECT_EQ(qAlpha(row[x]), 255) << x << "," << y;
                shown[static_cast<std::size_t>(y * columns + x)] = row[x] & 0x00FFFFFFu;
            }
        }
        return shown;
    }
    SurfaceWindow window(sourceWidth, sourceHeight);
    for (int y = 0; y < sourceHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(quelmar_test::UprightScanLine(window.hwnd.surface, y));
        for (int x = 0; x < sourceWidth; ++x)
            row[x] = 0xFF000000u | ColourOf(source[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    }
    HDC screen = GetDC(&window.hwnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, columns, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    EXPECT_TRUE(StretchBlt(memory, 0, 0, columns, height, screen, 0, 0, sourceWidth, sourceHeight, SRCCOPY));
    SelectObject(memory, previous);
    std::vector<std::uint32_t> dib(shown.size());
    BITMAPINFO info = DibHeader(columns, height);
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, height, dib.data(), &info, DIB_RGB_COLORS), height);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(&window.hwnd, screen);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < columns; ++x)
            shown[static_cast<std::size_t>(y * columns + x)] = DibPixel(dib.data(), columns, height, x, y) &
                                                               0x00FFFFFFu;
    return shown;
}

class Shrink : public ::testing::TestWithParam<Call> {};

TEST_P(Shrink, CombinesThePixelsThatFallTogetherByAnd)
{
    for (const ShrinkCase& c : Cases()) {
        const std::vector<std::uint32_t> shown = Shrunk(GetParam(), c.source, c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(shown[static_cast<std::size_t>(y * c.width + x)],
                          ColourOf(c.expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]))
                    << c.name << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, Shrink, ::testing::Values(Call::StretchBltFromAWindow, Call::StretchDIBitsOntoAWindow),
                         [](const auto& info) {
                             return std::string(info.param == Call::StretchBltFromAWindow ? "StretchBlt"
                                                                                          : "StretchDIBits");
                         });

// A mirrored shrink keeps the line too, on the mirrored side.
TEST(ShrinkMirrored, KeepsTheLineOnTheOtherSide)
{
    const std::vector<std::uint32_t> shown = Shrunk(Call::StretchDIBitsOntoAWindow, {"#.....", "#....."}, -3, 2);
    const std::vector<std::uint32_t> expected = {kWhite, kWhite, kLine, kWhite, kWhite, kLine};
    EXPECT_EQ(shown, expected);
}

}  // namespace
