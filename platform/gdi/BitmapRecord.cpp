/*
 * Gives both kinds of bitmap one view of their pixels: rows counted from the top of the picture,
 * with a negative stride where memory runs bottom row first. A DIB section works the view out from
 * its header, while a device bitmap creates its image on first use or takes over another's of the
 * same format and size. Failure to get memory appears as empty rows.
 */
#include "platform/gdi/BitmapRecord.h"

#include <cstdint>
#include <limits>

#include "platform/gdi/DeviceImage.h"

namespace platform::gdi {

DibSection::DibSection(const BITMAPINFOHEADER& header, PixelMemory memory) : header_(header), memory_(std::move(memory))
{
}

PixelRows DibSection::Rows()
{
    auto* bits = static_cast<std::uint8_t*>(memory_.Data());
    if (!bits)
        return {};
    const int width = Width();
    const int height = Height();
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width) * 4;
    // For 2 by 3 pixels rowBytes is 8, so the top row starts at byte 16 and each next row lies 8
    // bytes lower.
    if (header_.biHeight > 0)  // bottom-up: the last row in memory is the top of the picture
        return {bits + (height - 1) * rowBytes, -rowBytes, width, height, 0};
    return {bits, rowBytes, width, height, 0};
}

DeviceBitmap::DeviceBitmap(int width, int height, int bitsPerPixel, bool stock)
    : HBITMAP__(stock), width_(width), height_(height), bitsPerPixel_(bitsPerPixel)
{
}

bool DeviceBitmap::Materialise()
{
    if (!image_.isNull())
        return true;
    QImage image(width_, height_, DeviceFormatFor(bitsPerPixel_));
    if (image.isNull())
        return false;
    image.fill(bitsPerPixel_ == 8 ? 0u : 0xFF000000u);
    image_ = std::move(image);
    return true;
}

PixelRows DeviceBitmap::ForReading() { return Materialise() ? RowsForReading(image_) : PixelRows{}; }

PixelRows DeviceBitmap::ForWriting() { return Materialise() ? RowsForWriting(image_) : PixelRows{}; }

const QImage* DeviceBitmap::SharedImage() { return Materialise() ? &image_ : nullptr; }

bool DeviceBitmap::AdoptSharedImage(const QImage& image)
{
    if (image.isNull() || image.format() != DeviceFormatFor(bitsPerPixel_) || image.width() != width_ ||
        image.height() != height_)
        return false;
    // QImage copies share their pixels until one is written; ForWriting then detaches this one.
    image_ = image;
    return true;
}

HBITMAP DefaultBitmap()
{
    // Made once and never freed; DeleteObject leaves stock objects alone.
    static DeviceBitmap* bitmap = new DeviceBitmap(1, 1, 32, /*stock=*/true);
    return bitmap;
}

long long PixelByteCount(long long width, long long height)
{
    if (width < 0 || height < 0)
        return -1;
    // Two 32-bit sides multiply to 62 bits, and four bytes each overflow 64:
    // the limit is tested by division before anything is multiplied.
    constexpr long long kMaxPixels = std::numeric_limits<std::int32_t>::max() / 4;
    // The limit is 536870911 pixels. At width 40000 that allows 13421 rows, so a height of 20000
    // gives -1. Zero width skips the division and counts 0 bytes.
    if (width != 0 && height > kMaxPixels / width)
        return -1;
    return width * height * 4;
}

}  // namespace platform::gdi
