// A page printed to the PDF-file printer and rasterised again at its 600 dpi:
// the captions in their colour and the picture three times, at their printer
// pixels behind the printer's quarter-inch margin.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>

#include "platform/print/ImageBands.h"
#include "platform/print/PrinterChoice.h"
#include "tests/support/PageView.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintScratch.h"

namespace print_test {
namespace {

constexpr int kDpi = platform::print::kPdfResolution;
// The printable area starts at the margin: 18 points at 600 dpi.
constexpr int kOrigin = 150;
constexpr COLORREF kCaptionColour = RGB(128, 128, 255);
constexpr COLORREF kTitleColour = RGB(250, 10, 10);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Edges of a stretched picture land within this many pixels of their place.
constexpr int kEdgeSlack = 2;

enum class Picture { Captured, Empty, SizedWithoutPixels };

struct PdfCase {
    const char* name;
    Picture picture;
    int width;
    int height;
};

const PdfCase kPdfCases[] = {
    {"window_4_by_3", Picture::Captured, 320, 240},
    {"window_not_4_by_3", Picture::Captured, 400, 100},
    {"nothing_captured", Picture::Empty, 0, 0},
    {"sized_without_pixels", Picture::SizedWithoutPixels, 320, 240},
};

struct Place {
    int left, top, width, height;
};

// The three places in printer pixels of the page's device, before the margin.
std::vector<Place> PicturePlaces(int width, int height)
{
    return {{40, 160, 2400, 1800}, {500, 2040, 1600, 1200}, {1000, 3400, width, height}};
}

// Caption cells: where each caption's text lies, one line of the default font.
const Place kCaptionCells[] = {{40, 80, 700, 80}, {40, 1960, 700, 80}, {40, 3260, 700, 80}};

std::string PrintedPage(PrintScratch& scratch, PageView& view)
{
    const std::string pdf = scratch.Path("page.pdf");
    PrintScratch::ChoosePdfFile(pdf);
    view.SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    return pdf;
}

// The first and last column along a row (or row along a column) whose pixel is
// not white, scanning [from, to).
std::pair<int, int> InkAlongRow(const Raster& r, int y, int from, int to)
{
    int first = -1, last = -1;
    for (int x = from; x < to; ++x) {
        if (r.At(x, y) != kWhite) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

std::pair<int, int> InkAlongColumn(const Raster& r, int x, int from, int to)
{
    int first = -1, last = -1;
    for (int y = from; y < to; ++y) {
        if (r.At(x, y) != kWhite) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

int CountNear(const Raster& r, const Place& p, COLORREF colour, int tolerance)
{
    int count = 0;
    for (int y = p.top; y < p.top + p.height; ++y)
        for (int x = p.left; x < p.left + p.width; ++x)
            count += Near(r.At(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

bool Inside(const Place& p, int x, int y)
{
    return x >= p.left && x < p.left + p.width && y >= p.top && y < p.top + p.height;
}

Place OnRaster(const Place& p) { return {p.left + kOrigin, p.top + kOrigin, p.width, p.height}; }

class PdfPage : public ::testing::TestWithParam<PdfCase> {};

TEST_P(PdfPage, ShowsCaptionsAndPicturesInPrinterPixels)
{
    const PdfCase& c = GetParam();
    PrintScratch scratch;
    PageView view;
    if (c.picture == Picture::Captured)
        view.CaptureQuarters(c.width, c.height);
    else if (c.picture == Picture::SizedWithoutPixels)
        view.SizeWithoutPixels(c.width, c.height);

    const std::string pdf = PrintedPage(scratch, view);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_EQ(view.pagesDrawn, 1);

    const int rasterWidth = kOrigin + 2600;
    const int rasterHeight = kOrigin + 3400 + std::max(c.height, 0) + 100;
    const std::optional<Raster> raster = RasterisePage(pdf, kDpi, rasterWidth, rasterHeight);
    ASSERT_TRUE(raster);

    // The captions, in the size captions' colour; the title line is empty, so
    // its colour is nowhere.
    for (const Place& cell : kCaptionCells)
        EXPECT_GT(CountNear(*raster, OnRaster(cell), kCaptionColour, 4), 200) << "caption at y " << cell.top;
    EXPECT_EQ(CountNear(*raster, {0, 0, raster->width, raster->height}, kTitleColour, 40), 0);

    std::vector<Place> places;
    for (const Place& place : PicturePlaces(c.width, c.height))
        places.push_back(OnRaster(place));

    if (c.picture != Picture::Captured) {
        // Blank places: nothing but the captions carries ink.
        int inkOutsideCaptions = 0;
        for (int y = 0; y < raster->height; ++y)
            for (int x = 0; x < raster->width; ++x) {
                bool inCaption = false;
                for (const Place& cell : kCaptionCells)
                    inCaption = inCaption || Inside(OnRaster(cell), x, y);
                inkOutsideCaptions += !inCaption && raster->At(x, y) != kWhite ? 1 : 0;
            }
        EXPECT_EQ(inkOutsideCaptions, 0);
        EXPECT_TRUE(ImagesDrawn(pdf).empty());
        return;
    }

    // Three pictures of one image that the file holds once, with its pixels as they are.
    const std::vector<std::string> images = ImagesDrawn(pdf);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].rfind("image ", 0), 0u) << images[0];
    EXPECT_EQ(images[1], images[0]);
    EXPECT_EQ(images[2], images[0]);

    for (const Place& p : places) {
        SCOPED_TRACE("picture at (" + std::to_string(p.left) + ", " + std::to_string(p.top) + ")");
        // Its edges: the picture fills exactly its place, whatever the window's proportions.
        const auto [left, right] = InkAlongRow(*raster, p.top + p.height / 4, p.left - 30, p.left + p.width + 30);
        const auto [top, bottom] = InkAlongColumn(*raster, p.left + p.width / 4, p.top - 30, p.top + p.height + 30);
        EXPECT_NEAR(left, p.left, kEdgeSlack);
        EXPECT_NEAR(right, p.left + p.width - 1, kEdgeSlack);
        EXPECT_NEAR(top, p.top, kEdgeSlack);
        EXPECT_NEAR(bottom, p.top + p.height - 1, kEdgeSlack);
        // Its four quarters, stretched with it.
        const int qx = p.width / 4, qy = p.height / 4;
        EXPECT_TRUE(Near(raster->At(p.left + qx, p.top + qy), kTopLeft));
        EXPECT_TRUE(Near(raster->At(p.left + 3 * qx, p.top + qy), kTopRight));
        EXPECT_TRUE(Near(raster->At(p.left + qx, p.top + 3 * qy), kBottomLeft));
        EXPECT_TRUE(Near(raster->At(p.left + 3 * qx, p.top + 3 * qy), kBottomRight));
    }
}

// A picture larger than a place on one axis is shrunk to it on that axis
// alone, so that its lines stay whole; every place it fits in draws the
// picture itself, which the file holds once. Each goes as its bands.
struct EmbeddingCase {
    const char* name;
    int width, height;
    // What the large, medium and unscaled places draw, in pixels.
    int drawn[3][2];
};

const EmbeddingCase kEmbeddingCases[] = {
    {"wider_than_the_medium_place", 1920, 1080, {{1920, 1080}, {1600, 1080}, {1920, 1080}}},
    {"taller_than_the_medium_place", 1000, 1300, {{1000, 1300}, {1000, 1200}, {1000, 1300}}},
    {"wider_than_the_large_place", 2600, 1000, {{2400, 1000}, {1600, 1000}, {2600, 1000}}},
};

class PdfEmbedding : public ::testing::TestWithParam<EmbeddingCase> {};

TEST_P(PdfEmbedding, ShrinksOnlyAlongAnAxisWhereThePlaceIsSmallerAndEmbedsEachImageOnce)
{
    const EmbeddingCase& c = GetParam();
    PrintScratch scratch;
    PageView view;
    view.CaptureQuarters(c.width, c.height);
    const std::string pdf = PrintedPage(scratch, view);

    // The images in the order drawn: each place's bands, top to bottom.
    const std::vector<ImagePlacement> placements = ImagePlacements(pdf);
    const std::vector<std::string> objects = ImagesDrawn(pdf);
    ASSERT_EQ(objects.size(), placements.size());
    std::vector<std::string> objectsOf[3];
    std::size_t at = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const int width = c.drawn[i][0], height = c.drawn[i][1];
        const std::vector<platform::print::ImageBand> bands = platform::print::BandsOf(width, height);
        ASSERT_GT(bands.size(), 1u) << "place " << i;
        ASSERT_LE(at + bands.size(), placements.size()) << "place " << i;
        for (const platform::print::ImageBand& band : bands) {
            EXPECT_EQ(placements[at].width, width) << "place " << i;
            EXPECT_EQ(placements[at].height, band.rows) << "place " << i << ", band from row " << band.first;
            objectsOf[i].push_back(objects[at++]);
        }
    }
    EXPECT_EQ(at, placements.size());
    // The picture itself, drawn twice, is held once; each shrunk copy once.
    const bool pictureTwice = c.drawn[0][0] == c.drawn[2][0] && c.drawn[0][1] == c.drawn[2][1];
    if (pictureTwice) {
        EXPECT_EQ(objectsOf[2], objectsOf[0]);
    }
    std::vector<std::string> distinct = objects;
    std::sort(distinct.begin(), distinct.end());
    const std::size_t held = static_cast<std::size_t>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
    EXPECT_EQ(held, objectsOf[0].size() + objectsOf[1].size() + (pictureTwice ? 0 : objectsOf[2].size()));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PdfEmbedding, ::testing::ValuesIn(kEmbeddingCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Pictures, PdfPage, ::testing::ValuesIn(kPdfCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace print_test
