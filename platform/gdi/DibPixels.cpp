/*
 * Decides which DIB headers are accepted and views a caller's DIB memory as rows from the top of
 * the picture, without copying it. The caller must keep that memory alive while the rows are in
 * use.
 */
#include "platform/gdi/DibPixels.h"

#include "platform/gdi/BitmapRecord.h"

namespace platform::gdi {

bool IsSupportedDibHeader(const BITMAPINFOHEADER& header)
{
    return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biPlanes == 1 && header.biBitCount == 32 &&
           header.biCompression == BI_RGB && header.biWidth > 0 && header.biHeight != 0 &&
           PixelByteCount(header.biWidth,
                          header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight) >= 0;
}

PixelRows DibRows(const BITMAPINFO* info, const void* bits)
{
    if (!info || !bits || !IsSupportedDibHeader(info->bmiHeader))
        return {};
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const int width = header.biWidth;
    // This negation cannot overflow: the most negative height has already failed the size limit in
    // the header check.
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width) * 4;
    auto* first = static_cast<std::uint8_t*>(const_cast<void*>(bits));
    if (header.biHeight > 0)
        return {first + (height - 1) * rowBytes, -rowBytes, width, height, 0};
    return {first, rowBytes, width, height, 0};
}

}  // namespace platform::gdi
