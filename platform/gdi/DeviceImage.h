// The device's own pixel formats: opaque true colour, a QImage in
// Format_RGB32 (bytes blue, green, red, 0xFF), and on the emulated 8-bit
// display system palette indices, a QImage in Format_Indexed8 (its colour
// table unused). Bottom row first, as a window's surface and a DIB section
// run: the image's row 0 is the bottom row of the picture, so a copy between
// a device and a DIB goes through memory in one direction.
#pragma once

#include <QImage>

#include "platform/gdi/PixelRows.h"

namespace platform::gdi {

constexpr QImage::Format kDeviceFormat = QImage::Format_RGB32;
constexpr QImage::Format kIndexedFormat = QImage::Format_Indexed8;
constexpr std::uint32_t kDeviceFourthByte = 0xFF000000u;

inline bool IsDeviceFormat(const QImage& image)
{
    return !image.isNull() && (image.format() == kDeviceFormat || image.format() == kIndexedFormat);
}

inline QImage::Format DeviceFormatFor(int bitsPerPixel) { return bitsPerPixel == 8 ? kIndexedFormat : kDeviceFormat; }

inline PixelRows RowsOver(std::uint8_t* bits, const QImage& image)
{
    const std::ptrdiff_t rowBytes = image.bytesPerLine();
    std::uint8_t* top = bits + (image.height() - 1) * rowBytes;
    if (image.format() == kIndexedFormat)
        return {top, -rowBytes, image.width(), image.height(), 0, 8};
    return {top, -rowBytes, image.width(), image.height(), kDeviceFourthByte};
}

// Reading does not detach a shared image; writing does.
inline PixelRows RowsForReading(const QImage& image)
{
    if (!IsDeviceFormat(image))
        return {};
    return RowsOver(const_cast<std::uint8_t*>(image.constBits()), image);
}

inline PixelRows RowsForWriting(QImage& image)
{
    if (!IsDeviceFormat(image))
        return {};
    std::uint8_t* bits = image.bits();
    if (!bits)
        return {};
    return RowsOver(bits, image);
}

}  // namespace platform::gdi
