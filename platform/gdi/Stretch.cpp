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

// The index along `toExtent` under the centre of index `i` along `fromExtent`:
// for a destination pixel, the source pixel it samples; for a source pixel,
// the destination pixel it lands in.
int IndexUnderCentre(int i, int fromOrigin, int fromExtent, int toOrigin, int toExtent)
{
    const long long numerator = (2LL * (i - fromOrigin) + 1) * toExtent;
    return static_cast<int>(toOrigin + FloorDiv(numerator, 2LL * fromExtent));
}

int Magnitude(int extent) { return extent < 0 ? -extent : extent; }

// The source indices one destination index takes along an axis: [first, end).
struct Span {
    int first = 0;
    int end = 0;
    bool Empty() const { return first >= end; }
};

// For each destination index in [firstDest, endDest): the source indices
// that make it, within [0, sourceSize). Where the axis grows or keeps its
// size that is the one source pixel under the destination pixel's centre.
// Where it shrinks, the system's default stretch mode keeps every source
// pixel: each belongs to the destination pixel its centre lands in, and a
// destination pixel combines all of its own.
std::vector<Span> SpansOf(int firstDest, int endDest, int destOrigin, int destExtent, int sourceOrigin,
                          int sourceExtent, int sourceSize)
{
    std::vector<Span> spans(static_cast<std::size_t>(endDest - firstDest));
    if (Magnitude(sourceExtent) <= Magnitude(destExtent)) {
        for (int i = firstDest; i < endDest; ++i) {
            const int s = IndexUnderCentre(i, destOrigin, destExtent, sourceOrigin, sourceExtent);
            if (s >= 0 && s < sourceSize)
                spans[static_cast<std::size_t>(i - firstDest)] = {s, s + 1};
        }
        return spans;
    }
    const int firstSource = std::max(0, std::min(sourceOrigin, sourceOrigin + sourceExtent));
    const int endSource = std::min(sourceSize, std::max(sourceOrigin, sourceOrigin + sourceExtent));
    for (int s = firstSource; s < endSource; ++s) {
        const int i = IndexUnderCentre(s, sourceOrigin, sourceExtent, destOrigin, destExtent);
        if (i < firstDest || i >= endDest)
            continue;
        Span& span = spans[static_cast<std::size_t>(i - firstDest)];
        if (span.Empty())
            span = {s, s + 1};
        else
            span = {std::min(span.first, s), std::max(span.end, s + 1)};
    }
    return spans;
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

// A one-to-one span across: whole runs of a row at once.
template <class Pixels>
void CopyRows(const PixelRows& destination, const PixelRows& source, Extent to, Extent from, int firstColumn,
              int endColumn, const std::vector<Span>& rows, int firstRow)
{
    // Destination column x takes source column from.x + (x - to.x).
    const int shift = to.x - from.x;
    const int runStart = std::max(firstColumn, shift);
    const int runEnd = std::min(endColumn, shift + source.width);
    if (runStart >= runEnd)
        return;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].Empty())
            continue;
        const int y = firstRow + static_cast<int>(r);
        Pixels::CopyRun(Pixels::Row(destination, y) + runStart, Pixels::Row(source, rows[r].first) + (runStart - shift),
                        runEnd - runStart, source, destination);
    }
}

template <class Pixels>
void StretchPixels(const PixelRows& destination, Extent to, const PixelRows& source, Extent from)
{
    using Pixel = typename Pixels::Pixel;
    const int firstColumn = std::max(0, std::min(to.x, to.x + to.width));
    const int endColumn = std::min(destination.width, std::max(to.x, to.x + to.width));
    const int firstRow = std::max(0, std::min(to.y, to.y + to.height));
    const int endRow = std::min(destination.height, std::max(to.y, to.y + to.height));
    if (firstColumn >= endColumn || firstRow >= endRow)
        return;

    const std::vector<Span> rows = SpansOf(firstRow, endRow, to.y, to.height, from.y, from.height, source.height);
    const bool shrinksDown = Magnitude(from.height) > Magnitude(to.height);
    if (to.width == from.width && to.width > 0 && !shrinksDown) {
        CopyRows<Pixels>(destination, source, to, from, firstColumn, endColumn, rows, firstRow);
        return;
    }

    const std::vector<Span> columns = SpansOf(firstColumn, endColumn, to.x, to.width, from.x, from.width, source.width);
    // The source columns any destination pixel reads.
    int firstSourceColumn = source.width, endSourceColumn = 0;
    for (const Span& span : columns) {
        if (!span.Empty()) {
            firstSourceColumn = std::min(firstSourceColumn, span.first);
            endSourceColumn = std::max(endSourceColumn, span.end);
        }
    }
    if (firstSourceColumn >= endSourceColumn)
        return;
    // The source rows of one destination row, combined by AND column by column.
    std::vector<Pixel> combined(static_cast<std::size_t>(endSourceColumn - firstSourceColumn));
    for (int y = firstRow; y < endRow; ++y) {
        const Span rowSpan = rows[static_cast<std::size_t>(y - firstRow)];
        if (rowSpan.Empty())
            continue;
        const Pixel* first = Pixels::Row(source, rowSpan.first) + firstSourceColumn;
        std::copy(first, first + combined.size(), combined.begin());
        for (int r = rowSpan.first + 1; r < rowSpan.end; ++r) {
            const Pixel* in = Pixels::Row(source, r) + firstSourceColumn;
            for (std::size_t c = 0; c < combined.size(); ++c)
                combined[c] &= in[c];
        }
        Pixel* out = Pixels::Row(destination, y);
        for (int x = firstColumn; x < endColumn; ++x) {
            const Span span = columns[static_cast<std::size_t>(x - firstColumn)];
            if (span.Empty())
                continue;
            Pixel value = combined[static_cast<std::size_t>(span.first - firstSourceColumn)];
            for (int c = span.first + 1; c < span.end; ++c)
                value &= combined[static_cast<std::size_t>(c - firstSourceColumn)];
            out[x] = Pixels::Convert(value, destination);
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
