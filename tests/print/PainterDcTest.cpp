// The printer's and the preview's device context drawing on a painter: text
// at its top-left corner on an opaque white cell, the previous text colour
// returned, pictures stretched onto their rectangle, and all of it grey for a
// printer that prints in grey only.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include "platform/print/PageDc.h"
#include "platform/print/PainterDc.h"
#include "tests/support/PageView.h"
#include "tests/support/PdfFiles.h"

namespace print_test {
namespace {

using platform::print::PainterDc;

constexpr QRgb kCanvas = 0xFF646464;  // a grey that neither text nor its cell uses

COLORREF At(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

bool IsGrey(COLORREF c) { return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c); }

// A 2 × 2 picture: its four quarters, stored bottom row first.
struct TinyDib {
    BITMAPINFO info{};
    std::uint32_t pixels[4];
    TinyDib()
    {
        info.bmiHeader = {40, 2, 2, 1, 32, BI_RGB, 16, 0, 0, 0, 0};
        auto bgr = [](COLORREF c) {
            return std::uint32_t(GetBValue(c)) | std::uint32_t(GetGValue(c)) << 8 | std::uint32_t(GetRValue(c)) << 16;
        };
        pixels[0] = bgr(kBottomLeft);
        pixels[1] = bgr(kBottomRight);
        pixels[2] = bgr(kTopLeft);
        pixels[3] = bgr(kTopRight);
    }
};

struct ColoursCase {
    const char* name;
    PainterDc::Colours colours;
};

class PainterDrawing : public ::testing::TestWithParam<ColoursCase> {
protected:
    PainterDrawing() : image_(400, 200, QImage::Format_RGB32) { image_.fill(kCanvas); }
    QImage image_;
};

TEST_P(PainterDrawing, WritesTextAtItsCornerOnWhite)
{
    const bool grey = GetParam().colours == PainterDc::Colours::Grey;
    {
        QPainter painter(&image_);
        platform::print::PageDc page(std::make_unique<PainterDc>(HDC__::Kind::Printer, painter, GetParam().colours));
        CDC& dc = page.Dc();
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.SetTextColor(RGB(250, 10, 10)), RGB(0, 0, 0));
        EXPECT_EQ(dc.SetTextColor(RGB(128, 128, 255)), RGB(250, 10, 10));
        EXPECT_TRUE(dc.TextOut(50, 40, CString("Medium Size")));
    }
    EXPECT_EQ(At(image_, 50, 40), RGB(255, 255, 255));
    EXPECT_EQ(At(image_, 49, 40), At(image_, 0, 0));
    EXPECT_EQ(At(image_, 50, 39), At(image_, 0, 0));
    int textPixels = 0, colouredPixels = 0;
    for (int y = 40; y < 80; ++y)
        for (int x = 50; x < 250; ++x) {
            const COLORREF c = At(image_, x, y);
            textPixels += c != RGB(255, 255, 255) && c != At(image_, 0, 0) ? 1 : 0;
            colouredPixels += IsGrey(c) ? 0 : 1;
        }
    EXPECT_GT(textPixels, 20);
    EXPECT_EQ(colouredPixels == 0, grey);
}

TEST_P(PainterDrawing, StretchesThePictureOntoItsRectangle)
{
    const bool grey = GetParam().colours == PainterDc::Colours::Grey;
    TinyDib dib;
    {
        QPainter painter(&image_);
        PainterDc dc(HDC__::Kind::Preview, painter, GetParam().colours);
        EXPECT_EQ(::StretchDIBits(&dc, 200, 50, 100, 80, 0, 0, 2, 2, dib.pixels, &dib.info, DIB_RGB_COLORS, SRCCOPY),
                  2);
        // No pixels: nothing drawn.
        EXPECT_EQ(::StretchDIBits(&dc, 20, 20, 10, 10, 0, 0, 2, 2, nullptr, &dib.info, DIB_RGB_COLORS, SRCCOPY), 0);
        // Upside down, from a negative height.
        EXPECT_EQ(::StretchDIBits(&dc, 20, 130, 100, -80, 0, 0, 2, 2, dib.pixels, &dib.info, DIB_RGB_COLORS, SRCCOPY),
                  2);
        // The second scan line alone, counted from the bottom: the top row.
        EXPECT_EQ(::StretchDIBits(&dc, 130, 50, 50, 40, 0, 1, 1, 1, dib.pixels, &dib.info, DIB_RGB_COLORS, SRCCOPY), 1);
    }
    const struct {
        int x, y;
        COLORREF colour;
    } quarters[] = {{225, 70, kTopLeft},   {275, 70, kTopRight}, {225, 110, kBottomLeft}, {275, 110, kBottomRight},
                    {45, 70, kBottomLeft}, {95, 110, kTopRight}, {155, 70, kTopLeft}};
    for (const auto& q : quarters) {
        const COLORREF expected = grey ? platform::print::GreyOf(q.colour) : q.colour;
        EXPECT_TRUE(Near(At(image_, q.x, q.y), expected, 2)) << q.x << ", " << q.y;
    }
    EXPECT_EQ(At(image_, 199, 70), At(image_, 0, 0));
    EXPECT_EQ(At(image_, 300, 70), At(image_, 0, 0));
    EXPECT_EQ(At(image_, 225, 49), At(image_, 0, 0));
    EXPECT_EQ(At(image_, 225, 130), At(image_, 0, 0));
    EXPECT_EQ(At(image_, 25, 25), At(image_, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Printers, PainterDrawing,
                         ::testing::Values(ColoursCase{"colour", PainterDc::Colours::AsGiven},
                                           ColoursCase{"grey", PainterDc::Colours::Grey}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture 40 × 8 of dark one-pixel vertical lines on white, in columns 3,
// 11, 19, 27 and 35: one in every 4-column group of a 4:1 shrink, at its
// last place but one.
struct LinesDib {
    BITMAPINFO info{};
    std::uint32_t pixels[40 * 8];
    LinesDib()
    {
        info.bmiHeader = {40, 40, 8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        for (int i = 0; i < 40 * 8; ++i)
            pixels[i] = (i % 40) % 8 == 3 ? 0x30285Au : 0xFFFFFFu;
    }
};

enum class Showing { PainterScaledOnItsDevice, RecordedForTheScreen, PrinterWithMorePixels };

struct ShrinkCase {
    const char* name;
    Showing showing;
    int width;             // of the image that finally shows the picture
    const char* expected;  // its first row: '#' dark, '.' white
};

// The row that a device finally shows: the picture drawn onto a rectangle of
// 100 × 20 painter units.
std::string ShownRow(const ShrinkCase& c)
{
    LinesDib dib;
    QImage shown(c.width, 2, QImage::Format_RGB32);
    shown.fill(Qt::white);
    auto draw = [&](QPainter& painter, double shownScale, int width, int height) {
        PainterDc dc(HDC__::Kind::Preview, painter, PainterDc::Colours::AsGiven, shownScale);
        EXPECT_EQ(::StretchDIBits(&dc, 0, 0, width, height, 0, 0, 40, 8, dib.pixels, &dib.info, DIB_RGB_COLORS,
                                  SRCCOPY),
                  8);
    };
    switch (c.showing) {
    case Showing::PainterScaledOnItsDevice: {
        QPainter painter(&shown);
        painter.scale(0.1, 0.1);
        draw(painter, 1.0, 100, 20);
        break;
    }
    case Showing::RecordedForTheScreen: {
        // The preview: the printer's page recorded, then shown at a tenth.
        QPicture page;
        {
            QPainter recording(&page);
            draw(recording, 0.1, 100, 20);
        }
        QPainter painter(&shown);
        painter.scale(0.1, 0.1);
        painter.drawPicture(0, 0, page);
        break;
    }
    case Showing::PrinterWithMorePixels: {
        QPainter painter(&shown);
        draw(painter, 1.0, c.width, 2);
        break;
    }
    }
    std::string row;
    for (int x = 0; x < c.width; ++x)
        row += qRed(shown.pixel(x, 0)) < 128 ? '#' : '.';
    return row;
}

TEST(PainterShrink, KeepsThinLinesWherePixelsFallTogether)
{
    const ShrinkCase cases[] = {
        {"painter_scaled_to_a_tenth", Showing::PainterScaledOnItsDevice, 10, "#.#.#.#.#."},
        {"recorded_for_a_screen_at_a_tenth", Showing::RecordedForTheScreen, 10, "#.#.#.#.#."},
        {"printer_with_as_many_pixels", Showing::PrinterWithMorePixels, 40, "...#.......#.......#.......#.......#...."},
    };
    for (const ShrinkCase& c : cases)
        EXPECT_EQ(ShownRow(c), c.expected) << c.name;
}

TEST(GreyOf, IsTheLuminance)
{
    EXPECT_EQ(platform::print::GreyOf(RGB(255, 255, 255)), RGB(255, 255, 255));
    EXPECT_EQ(platform::print::GreyOf(RGB(0, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(platform::print::GreyOf(RGB(128, 128, 255)), RGB(142, 142, 142));
    EXPECT_EQ(platform::print::GreyOf(RGB(250, 10, 10)), RGB(82, 82, 82)) << "81.76, rounded";
}

}  // namespace
}  // namespace print_test
