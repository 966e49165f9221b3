// The page's pictures go to a PDF as bands of rows, each an image of its
// own. Drawn again by poppler's two renderers, at the printer's resolution,
// at twice it and at odd zooms, the page must show what the same pictures
// drawn whole, one image each, show: no seam or gap where two bands meet, no
// row lost or repeated, the thin lines of a shrunk picture kept.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/gdi/Stretch.h"
#include "platform/print/PrinterChoice.h"
#include "tests/support/PageView.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintScratch.h"

namespace print_test {
namespace {

constexpr int kPrinterDpi = platform::print::kPdfResolution;
// The printable area starts at the margin: 18 points at 600 dpi.
constexpr int kOrigin = 150;

// A window picture of the size whose page has all three kinds of place: one
// it is stretched into, one it is shrunk across for, one at its own size.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Its columns. [0, kGround): one colour crossed by one-pixel dark lines, the
// same on every row, so that any device row there differs from another only
// where something lies between bands. [kGround, kCodeEnd): each row's number
// in binary, a block of columns a bit, so that a row lost or repeated shows.
// The rest has detail for the encoder.
constexpr int kGround = 480;
constexpr int kLinePeriod = 12;
constexpr int kBits = 11;  // 2^11 > kHeight
constexpr int kBitWidth = 40;
constexpr int kCodeEnd = kGround + kBits * kBitWidth;
constexpr COLORREF kGroundColour = RGB(70, 110, 170);
constexpr COLORREF kLineColour = RGB(20, 20, 40);
constexpr COLORREF kOne = RGB(30, 30, 30);
constexpr COLORREF kZero = RGB(240, 220, 120);

COLORREF PatternAt(int x, int y)
{
    if (x < kGround)
        return x % kLinePeriod == kLinePeriod / 2 ? kLineColour : kGroundColour;
    if (x < kCodeEnd)
        return (y >> ((x - kGround) / kBitWidth)) & 1 ? kOne : kZero;
    return RGB(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
}

// The page's three places, in printer pixels before the margin, and how many
// pixels of the picture each shows across: the medium place shrinks it.
struct Place {
    const char* name;
    int left, top, width, height;
    int shownWidth;
};
const Place kPlaces[] = {
    {"large", 40, 160, 2400, 1800, kWidth},
    {"medium", 500, 2040, 1600, 1200, 1600},
    {"own_size", 1000, 3400, kWidth, kHeight, kWidth},
};

QImage UprightPicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF c = PatternAt(x, y);
            picture.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return picture;
}

platform::gdi::PixelRows RowsOf(const QImage& image, std::uint8_t* top)
{
    platform::gdi::PixelRows rows;
    rows.top = top;
    rows.stride = image.bytesPerLine();
    rows.width = image.width();
    rows.height = image.height();
    rows.fourthByte = 0xFF000000u;
    return rows;
}

// The picture shrunk across as the page shrinks it, made whole.
QImage ShrunkWhole(const QImage& picture, int width)
{
    QImage shrunk(width, picture.height(), QImage::Format_RGB32);
    shrunk.fill(Qt::white);
    platform::gdi::Stretch(RowsOf(shrunk, shrunk.bits()), {0, 0, width, picture.height()},
                           RowsOf(picture, const_cast<std::uint8_t*>(picture.constBits())),
                           {0, 0, picture.width(), picture.height()});
    return shrunk;
}

// The same pictures in the same places, each drawn whole as one image by Qt
// on a PDF printer of the page's settings.
void WholePicturesPage(const std::string& path)
{
    const QImage picture = UprightPicture();
    QPrinter printer(QPrinter::HighResolution);
    platform::print::ConfigurePdfFile(printer, path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&printer);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    for (const Place& p : kPlaces) {
        const QRect target(p.left, p.top, p.width, p.height);
        painter.drawImage(target, p.shownWidth == kWidth ? picture : ShrunkWhole(picture, p.shownWidth));
    }
}

struct DrawCase {
    const char* name;
    Renderer renderer;
    int dpi;
};

const DrawCase kDrawCases[] = {
    {"splash_48", Renderer::Splash, 48},     {"splash_97", Renderer::Splash, 97},
    {"splash_173", Renderer::Splash, 173},   {"splash_600", Renderer::Splash, 600},
    {"splash_1200", Renderer::Splash, 1200}, {"cairo_48", Renderer::Cairo, 48},
    {"cairo_61", Renderer::Cairo, 61},       {"cairo_97", Renderer::Cairo, 97},
    {"cairo_173", Renderer::Cairo, 173},     {"cairo_600", Renderer::Cairo, 600},
    {"cairo_1200", Renderer::Cairo, 1200},
};

int MaxChannelDifference(COLORREF a, COLORREF b)
{
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

int Luminance(COLORREF c) { return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000; }

class PdfBands : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PdfBands, ShowWhatThePicturesDrawnWholeShow)
{
    const DrawCase& c = GetParam();
    PrintScratch scratch;
    PageView view;
    view.Capture(kWidth, kHeight, PatternAt);
    const std::string banded = scratch.Path("page.pdf");
    PrintScratch::ChoosePdfFile(banded);
    view.SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    const std::string whole = scratch.Path("whole.pdf");
    WholePicturesPage(whole);

    const double scale = static_cast<double>(c.dpi) / kPrinterDpi;
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        // The place's left columns (the ground and the row numbers) and two
        // device pixels around them.
        const int left = static_cast<int>(std::floor((kOrigin + p.left) * scale)) - 2;
        const int top = static_cast<int>(std::floor((kOrigin + p.top) * scale)) - 2;
        const int width = static_cast<int>(std::ceil(p.width * kCodeEnd / double(kWidth) * scale)) + 4;
        const int height = static_cast<int>(std::ceil(p.height * scale)) + 4;
        const std::optional<Raster> page = RasteriseArea(banded, c.renderer, c.dpi, left, top, width, height);
        const std::optional<Raster> reference = RasteriseArea(whole, c.renderer, c.dpi, left, top, width, height);
        ASSERT_TRUE(page && reference);
        ASSERT_EQ(page->width, reference->width);
        ASSERT_EQ(page->height, reference->height);

        // The ground as the whole picture shows it, on every device row wholly
        // inside the place (the captions touch it from outside): a seam or a
        // gap between bands lets the page's white through.
        const double deviceX0 = (kOrigin + p.left) * scale - left;
        const double deviceY0 = (kOrigin + p.top) * scale - top;
        const int groundEnd = static_cast<int>(deviceX0 + p.width * kGround / double(kWidth) * scale) - 2;
        int worst = 0, worstRow = -1;
        for (int y = static_cast<int>(std::ceil(deviceY0)); y < static_cast<int>(deviceY0 + p.height * scale); ++y)
            for (int x = static_cast<int>(deviceX0) + 2; x < groundEnd; ++x) {
                const int difference = MaxChannelDifference(page->At(x, y), reference->At(x, y));
                if (difference > worst) {
                    worst = difference;
                    worstRow = y;
                }
            }
        EXPECT_LE(worst, 12) << "at device row " << worstRow << " of " << page->height;

        // Where a picture row is two device rows or more, the middle of each
        // shows that row's number: none lost, none repeated. Cairo draws an
        // enlarged image's pixels as they are (the file asks for no
        // smoothing); poppler's own renderer blends neighbouring rows there.
        const double rowHeight = p.height * scale / kHeight;
        if (c.renderer == Renderer::Cairo && rowHeight >= 2.0) {
            int wrongRows = 0, firstWrong = -1;
            for (int row = 0; row < kHeight; ++row) {
                const int y = static_cast<int>(deviceY0 + (row + 0.5) * rowHeight);
                int number = 0;
                for (int bit = 0; bit < kBits; ++bit) {
                    const double column = kGround + (bit + 0.5) * kBitWidth;
                    const int x = static_cast<int>(deviceX0 + column * p.width / kWidth * scale);
                    number |= Luminance(page->At(x, y)) < 128 ? 1 << bit : 0;
                }
                if (number != row && wrongRows++ == 0)
                    firstWrong = row;
            }
            EXPECT_EQ(wrongRows, 0) << "the first at picture row " << firstWrong;
        }

        // At the printer's own pixels a shrunk picture keeps every line.
        if (c.dpi == kPrinterDpi && p.shownWidth < kWidth) {
            const int y = page->height / 2;
            int lines = 0;
            bool inLine = false;
            for (int x = static_cast<int>(deviceX0) + 1; x < groundEnd; ++x) {
                const bool dark = Luminance(page->At(x, y)) < 50;
                lines += dark && !inLine ? 1 : 0;
                inLine = dark;
            }
            EXPECT_EQ(lines, kGround / kLinePeriod);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, PdfBands, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace print_test
