/*
 * Reads a saved bitmap back with Qt's BMP reader and compares it, pixel by pixel, with the DIB
 * still in memory, leaving out each pixel's fourth byte.
 */
#include "tests/support/SavedPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdint>
#include <set>

#include "image/DibImage.h"

namespace quelmar_test {

void ExpectSavedPicture(const std::string& path, const CDibImage& dib)
{
    const QImage saved(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(saved.isNull()) << path;
    int width = 0;
    int height = 0;
    dib.GetSize(width, height);
    ASSERT_EQ(saved.size(), QSize(width, height));
    // The DIB's rows run bottom-up, the decoded image's top-down.
    const auto* bits = static_cast<const std::uint32_t*>(dib.m_pBits);
    std::set<QRgb> colours;
    int different = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = saved.pixel(x, y) & 0xFFFFFF;
            colours.insert(pixel);
            // Counted rather than asserted, so a wrong picture gives one failure with a total. In
            // a picture 72 rows high, y = 0 reads stored row 71.
            different += pixel != (bits[(height - 1 - y) * width + x] & 0xFFFFFF);
        }
    }
    EXPECT_EQ(different, 0);
    EXPECT_GT(colours.size(), 2u) << "a blank picture";
}

}  // namespace quelmar_test
