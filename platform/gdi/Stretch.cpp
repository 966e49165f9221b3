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
            CopyRow(destination.Row(y) + runStart, source.Row(sourceRow) + (runStart - shift),
                    runEnd - runStart, source.fourthByte, destination.fourthByte);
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
        const std::uint32_t* in = source.Row(sourceRow);
        std::uint32_t* out = destination.Row(y);
        for (int x = firstColumn; x < endColumn; ++x) {
            const int column = columns[static_cast<std::size_t>(x - firstColumn)];
            if (column >= 0 && column < source.width)
                out[x] = (in[column] & 0x00FFFFFFu) | destination.fourthByte;
        }
    }
}

}  // namespace platform::gdi
