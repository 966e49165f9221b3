// The device's own pixel format: opaque true colour, a QImage in
// Format_RGB32 (bytes blue, green, red, 0xFF), top row first.
#pragma once

#include <QImage>

#include "platform/gdi/PixelRows.h"

namespace platform::gdi {

constexpr QImage::Format kDeviceFormat = QImage::Format_RGB32;
constexpr std::uint32_t kDeviceFourthByte = 0xFF000000u;

inline bool IsDeviceFormat(const QImage& image)
{
    return !image.isNull() && image.format() == kDeviceFormat;
}

// Reading does not detach a shared image; writing does.
inline PixelRows RowsForReading(const QImage& image)
{
    if (!IsDeviceFormat(image))
        return {};
    return {const_cast<std::uint8_t*>(image.constBits()), static_cast<std::ptrdiff_t>(image.bytesPerLine()),
            image.width(), image.height(), kDeviceFourthByte};
}

inline PixelRows RowsForWriting(QImage& image)
{
    if (!IsDeviceFormat(image))
        return {};
    std::uint8_t* bits = image.bits();
    if (!bits)
        return {};
    return {bits, static_cast<std::ptrdiff_t>(image.bytesPerLine()), image.width(), image.height(),
            kDeviceFourthByte};
}

}  // namespace platform::gdi
