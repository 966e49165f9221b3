/*
 * Stands in for a printer page by appending a record of each accepted call to a single list, so
 * the order across text, colour, bitmap and conversion calls is kept. Callers still get results
 * worked out from their arguments, though nothing is drawn.
 */
#include "platform/print/RecordingDc.h"

#include "platform/gdi/DibPixels.h"

namespace platform::print {

// Each record is placed into the list (emplace_back) rather than moved in
// through a temporary of the variant (push_back): g++ 12 at -O2 takes the
// temporary's inactive members for uninitialized (-Wmaybe-uninitialized).

COLORREF RecordingDc::SetTextColor(COLORREF color)
{
    const COLORREF previous = HDC__::SetTextColor(color);
    calls_.emplace_back(TextColorSet{color, previous});
    return previous;
}

BOOL RecordingDc::TextOut(int x, int y, LPCTSTR text, int count)
{
    if (!text || count < 0)
        return FALSE;
    // The count bounds the text, so it need not end in a null. The colour is stored with it, as a
    // later SetTextColor must not alter this record.
    calls_.emplace_back(TextWritten{x, y, std::string(text, static_cast<std::size_t>(count)), textColor});
    return TRUE;
}

int RecordingDc::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                               int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    const bool hadPixels = usage == DIB_RGB_COLORS && rop == SRCCOPY && !gdi::DibRows(info, bits).Empty();
    // Counts source rows whatever their sign: a height of -20 gives 20. Without pixels the result
    // is 0, but the call is still recorded.
    const int result = hadPixels ? (srcHeight < 0 ? -srcHeight : srcHeight) : 0;
    calls_.emplace_back(DibDrawn{{xDest, yDest, xDest + destWidth, yDest + destHeight},
                                 {xSrc, ySrc, xSrc + srcWidth, ySrc + srcHeight},
                                 info ? info->bmiHeader.biWidth : 0,
                                 info ? info->bmiHeader.biHeight : 0,
                                 hadPixels,
                                 result});
    return result;
}

BOOL RecordingDc::DPtoLP(LPPOINT points, int count) const
{
    if (!points || count < 0)
        return FALSE;
    // Copied first, as the points are converted in place.
    std::vector<POINT> before(points, points + count);
    const int divisor = units_.devicePerLogical > 0 ? units_.devicePerLogical : 1;
    for (int i = 0; i < count; ++i) {
        // Whole-number division drops the remainder: 7 at 2 device units per logical one, with
        // origin 10, becomes 13.
        points[i].x = points[i].x / divisor + units_.logicalOrigin.x;
        points[i].y = points[i].y / divisor + units_.logicalOrigin.y;
    }
    calls_.emplace_back(PointsConverted{std::move(before), std::vector<POINT>(points, points + count)});
    return TRUE;
}

}  // namespace platform::print
