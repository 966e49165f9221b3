// A shrunk picture made band by band: every band, the rows it shares with
// the next included, holds exactly those rows of the picture shrunk whole,
// and the bands leave no row of it out.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/gdi/Stretch.h"
#include "platform/print/ImageBands.h"

namespace print_test {
namespace {

using platform::print::BandsOf;
using platform::print::ImageBand;
using platform::print::Shrink;
using platform::print::ShrunkBand;

constexpr int kSourceWidth = 37;
constexpr int kSourceHeight = 53;

// Light pixels crossed by dark lines one pixel wide, each row and column its
// own, so that a shrink that drops a source row or column shows.
std::uint32_t SourcePixel(int x, int y)
{
    if (x % 5 == 2 || y % 7 == 3)
        return 0x10203000u | static_cast<std::uint32_t>((x * 3 + y) & 0x3F);
    return 0xC0E0F0u ^ static_cast<std::uint32_t>((x * 31 + y * 17) & 0x0F0F0F);
}

platform::gdi::PixelRows RowsOf(QImage& image)
{
    platform::gdi::PixelRows rows;
    rows.top = image.bits();
    rows.stride = image.bytesPerLine();
    rows.width = image.width();
    rows.height = image.height();
    rows.fourthByte = 0xFF000000u;
    return rows;
}

struct BandCase {
    const char* name;
    Shrink shrink;
    int rowsPerBand;
};

TEST(ShrunkBands, HoldTheRowsOfThePictureShrunkWhole)
{
    QImage source(kSourceWidth, kSourceHeight, QImage::Format_RGB32);
    for (int y = 0; y < kSourceHeight; ++y)
        for (int x = 0; x < kSourceWidth; ++x)
            source.setPixel(x, y, 0xFF000000u | SourcePixel(x, y));
    const platform::gdi::PixelRows sourceRows = RowsOf(source);

    // Rectangles shrunk by ratios whose groups of source rows straddle band
    // edges, bands thinner and thicker than the rows they share.
    const BandCase cases[] = {
        {"both_axes", {QRect(2, 3, 33, 47), QSize(13, 17), false, false}, 3},
        {"both_axes_mirrored", {QRect(2, 3, 33, 47), QSize(13, 17), true, true}, 3},
        {"down_only_mirrored", {QRect(0, 0, kSourceWidth, kSourceHeight), QSize(kSourceWidth, 29), false, true}, 11},
        {"across_only", {QRect(0, 0, kSourceWidth, kSourceHeight), QSize(20, kSourceHeight), false, false}, 10},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Shrink& s = c.shrink;
        QImage whole(s.kept, QImage::Format_RGB32);
        whole.fill(Qt::white);
        platform::gdi::Stretch(RowsOf(whole),
                               {s.mirrorX ? s.kept.width() : 0, s.mirrorY ? s.kept.height() : 0,
                                s.mirrorX ? -s.kept.width() : s.kept.width(),
                                s.mirrorY ? -s.kept.height() : s.kept.height()},
                               sourceRows, {s.from.x(), s.from.y(), s.from.width(), s.from.height()});

        const std::vector<ImageBand> bands = BandsOf(s.kept.width(), s.kept.height(),
                                                     static_cast<std::size_t>(s.kept.width()) * 4 * c.rowsPerBand);
        ASSERT_GT(bands.size(), 2u);
        EXPECT_EQ(bands.front().first, 0);
        EXPECT_EQ(bands.back().first + bands.back().rows, s.kept.height());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const ImageBand& band = bands[i];
            if (i + 1 < bands.size()) {
                EXPECT_LE(bands[i + 1].first, band.first + band.rows) << "a gap after band " << i;
            }
            const QImage image = ShrunkBand(sourceRows, s, band);
            ASSERT_EQ(image.size(), QSize(s.kept.width(), band.rows));
            int differing = 0;
            for (int y = 0; y < band.rows; ++y)
                for (int x = 0; x < s.kept.width(); ++x)
                    differing += image.pixel(x, y) != whole.pixel(x, band.first + y) ? 1 : 0;
            EXPECT_EQ(differing, 0) << "band " << i << " from row " << band.first;
        }
    }
}

// Each band shows the rows up to the next band's first, and holds the rows
// it shares with it beside: for a picture of a few rows, for rows wider than
// a band's bytes, and for a picture so tall that its last band's end lies
// near the largest row number.
TEST(BandsOf, ShowEveryRowOnceAndShareTheOverlapWithTheNext)
{
    struct SizeCase {
        const char* name;
        int width, height;
    };
    const SizeCase cases[] = {
        {"one_row", 640, 1},
        {"a_window", 1920, 1081},
        {"rows_wider_than_a_band", std::numeric_limits<int>::max(), 3},
        {"the_tallest_picture", 1, std::numeric_limits<int>::max()},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ImageBand> bands = BandsOf(c.width, c.height);
        ASSERT_FALSE(bands.empty());
        ASSERT_LE(bands.size(), static_cast<std::size_t>(c.height));
        EXPECT_EQ(bands.front().first, 0);
        EXPECT_EQ(static_cast<long long>(bands.back().first) + bands.back().rows, c.height);
        // The rows each band shows, the last one's perhaps fewer.
        const long long shown = bands.size() > 1 ? bands[1].first : c.height;
        const long long overlap = std::min<long long>(platform::print::kBandOverlapRows, shown);
        for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
            const long long first = bands[i].first;
            ASSERT_EQ(bands[i + 1].first - first, shown) << "band " << i;
            ASSERT_EQ(first + bands[i].rows, std::min<long long>(c.height, first + shown + overlap)) << "band " << i;
        }
    }
}

}  // namespace
}  // namespace print_test
