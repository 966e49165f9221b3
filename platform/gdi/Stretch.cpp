#include "platform/gdi/Stretch.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::gdi {
namespace {

long long FloorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The source index that destination index `i` of a span samples: the source
// pixel under the centre of the destination pixel.
int SourceIndex(int i, int destOrigin, int destExtent, int sourceOrigin, int sourceExtent)
{
    const long long numerator = (2LL * (i - destOrigin) + 1) * sourceExtent;
    return static_cast<int>(sourceOrigin + FloorDiv(numerator, 2LL * destExtent));
}

// How a pixel of each storage is addressed and copied: colours take the
// destination's fourth byte, palette indices are copied as they are.
struct ColourPixels {
    using Pixel = std::uint32_t;
    static Pixel* Row(const PixelRows& rows, int y) { return rows.Row(y); }
    static void CopyRun(Pixel* to, const Pixel* from, int count, const PixelRows& source, const PixelRows& destination)
    {
        CopyRow(to, from, count, source.fourthByte, destination.fourthByte);
    }
    static Pixel Convert(Pixel pixel, const PixelRows& destination)
    {
        return (pixel & 0x00FFFFFFu) | destination.fourthByte;
    }
};

struct IndexPixels {
    using Pixel = std::uint8_t;
    static Pixel* Row(const PixelRows& rows, int y) { return rows.IndexRow(y); }
    static void CopyRun(Pixel* to, const Pixel* from, int count, const PixelRows&, const PixelRows&)
    {
        std::memcpy(to, from, static_cast<std::size_t>(count));
    }
    static Pixel Convert(Pixel pixel, const PixelRows&) { return pixel; }
};

template <class Pixels>
void StretchPixels(const PixelRows& destination, Extent to, const PixelRows& source, Extent from)
{
    const int firstColumn = std::max(0, std::min(to.x, to.x + to.width));
    const int endColumn = std::min(destination.width, std::max(to.x, to.x + to.width));
    const int firstRow = std::max(0, std::min(to.y, to.y + to.height));
    const int endRow = std::min(destination.height, std::max(to.y, to.y + to.height));
    if (firstColumn >= endColumn || firstRow >= endRow)
        return;

    // A one-to-one span copies whole runs of a row at once.
    if (to.width == from.width && to.width > 0) {
        // Destination column x samples source column from.x + (x - to.x).
        const int shift = to.x - from.x;
        const int runStart = std::max(firstColumn, shift);
        const int runEnd = std::min(endColumn, shift + source.width);
        if (runStart >= runEnd)
            return;
        for (int y = firstRow; y < endRow; ++y) {
            const int sourceRow = SourceIndex(y, to.y, to.height, from.y, from.height);
            if (sourceRow < 0 || sourceRow >= source.height)
                continue;
            Pixels::CopyRun(Pixels::Row(destination, y) + runStart, Pixels::Row(source, sourceRow) + (runStart - shift),
                            runEnd - runStart, source, destination);
        }
        return;
    }

    std::vector<int> columns(static_cast<std::size_t>(endColumn - firstColumn));
    for (int x = firstColumn; x < endColumn; ++x)
        columns[static_cast<std::size_t>(x - firstColumn)] = SourceIndex(x, to.x, to.width, from.x, from.width);
    for (int y = firstRow; y < endRow; ++y) {
        const int sourceRow = SourceIndex(y, to.y, to.height, from.y, from.height);
        if (sourceRow < 0 || sourceRow >= source.height)
            continue;
        const auto* in = Pixels::Row(source, sourceRow);
        auto* out = Pixels::Row(destination, y);
        for (int x = firstColumn; x < endColumn; ++x) {
            const int column = columns[static_cast<std::size_t>(x - firstColumn)];
            if (column >= 0 && column < source.width)
                out[x] = Pixels::Convert(in[column], destination);
        }
    }
}

}  // namespace

void CopyRow(std::uint32_t* destination, const std::uint32_t* source, int count, std::uint32_t sourceFourthByte,
             std::uint32_t destinationFourthByte)
{
    if (sourceFourthByte == destinationFourthByte && destinationFourthByte == 0xFF000000u) {
        std::memcpy(destination, source, static_cast<std::size_t>(count) * 4);
        return;
    }
    for (int i = 0; i < count; ++i)
        destination[i] = (source[i] & 0x00FFFFFFu) | destinationFourthByte;
}

void Stretch(const PixelRows& destination, Extent to, const PixelRows& source, Extent from)
{
    if (destination.Empty() || source.Empty() || !to.width || !to.height || !from.width || !from.height)
        return;
    if (destination.bitsPerPixel != source.bitsPerPixel)
        return;
    if (destination.Indexed())
        StretchPixels<IndexPixels>(destination, to, source, from);
    else
        StretchPixels<ColourPixels>(destination, to, source, from);
}

}  // namespace platform::gdi
