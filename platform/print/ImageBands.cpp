#include "platform/print/ImageBands.h"

#include <algorithm>

#include "platform/gdi/Stretch.h"

namespace platform::print {

std::vector<ImageBand> BandsOf(int width, int height, std::size_t bandBytes)
{
    std::vector<ImageBand> bands;
    if (width <= 0 || height <= 0)
        return bands;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const int shown = static_cast<int>(std::clamp<std::size_t>(bandBytes / rowBytes, 1,
                                                               static_cast<std::size_t>(height)));
    const int overlap = std::min(kBandOverlapRows, shown);
    // Counted in 64 bits: for a picture more than half as tall as an int
    // counts, the row after the last band would not fit in an int.
    for (long long first = 0; first < height; first += shown) {
        const long long end = std::min<long long>(height, first + shown);
        // Rows more, under the next band, for all but the last.
        bands.push_back({static_cast<int>(first),
                         static_cast<int>(std::min<long long>(height, end + overlap) - first)});
    }
    return bands;
}

QRectF BandPlace(const QRect& target, int height, const ImageBand& band)
{
    const double rowHeight = static_cast<double>(target.height()) / height;
    return {static_cast<double>(target.x()), target.y() + band.first * rowHeight, static_cast<double>(target.width()),
            band.rows * rowHeight};
}

QImage ShrunkBand(const gdi::PixelRows& source, const Shrink& shrink, const ImageBand& band)
{
    QImage image(shrink.kept.width(), band.rows, QImage::Format_RGB32);
    image.fill(Qt::white);
    gdi::PixelRows rows;
    rows.top = image.bits();
    rows.stride = image.bytesPerLine();
    rows.width = image.width();
    rows.height = image.height();
    rows.fourthByte = 0xFF000000u;
    // The whole shrunk picture's rectangle, moved up by the band's first row:
    // the stretch then works out each of the band's rows from the source rows
    // of that row of the whole, and writes none outside the band.
    const int width = shrink.kept.width();
    const int height = shrink.kept.height();
    const gdi::Extent to{shrink.mirrorX ? width : 0, (shrink.mirrorY ? height : 0) - band.first,
                         shrink.mirrorX ? -width : width, shrink.mirrorY ? -height : height};
    gdi::Stretch(rows, to, source, {shrink.from.x(), shrink.from.y(), shrink.from.width(), shrink.from.height()});
    return image;
}

}  // namespace platform::print
