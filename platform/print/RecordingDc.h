// A device context that draws nothing and records every drawing call, in
// order, for reading back: what a page would have put on a printer, in the
// printer's pixels. Its attributes are a printer's: the text colour starts
// black and, unless it is given other logical units, coordinates are device
// pixels.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/gdi/DeviceContext.h"

namespace platform::print {

struct TextColorSet {
    COLORREF color;
    COLORREF previous;
};
struct TextWritten {
    int x;
    int y;
    std::string text;
    COLORREF color;
};
struct PointsConverted {
    std::vector<POINT> before;
    std::vector<POINT> after;
};
struct DibDrawn {
    RECT destination;  // left, top, right, bottom in device pixels
    RECT source;       // within the DIB, rows counted as the DIB counts them
    LONG dibWidth;
    LONG dibHeight;
    bool hadPixels;  // whether there were pixels to draw
    int result;
};

using RecordedCall = std::variant<TextColorSet, TextWritten, PointsConverted, DibDrawn>;

// How device points become logical ones: divided by `devicePerLogical`, then
// moved by `logicalOrigin`. The default is a printer's, where nothing sets a
// mapping mode and the two are the same.
struct LogicalUnits {
    int devicePerLogical = 1;
    POINT logicalOrigin = {0, 0};
};

class RecordingDc final : public HDC__ {
public:
    explicit RecordingDc(LogicalUnits units = {}) : HDC__(Kind::Recording), units_(units) {}

    COLORREF SetTextColor(COLORREF color) override;
    BOOL TextOut(int x, int y, LPCTSTR text, int count) override;
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) override;
    BOOL DPtoLP(LPPOINT points, int count) const override;
    platform::gdi::PixelStore* Pixels() override { return nullptr; }

    const std::vector<RecordedCall>& Calls() const { return calls_; }

private:
    LogicalUnits units_;
    // Conversion leaves the DC as it is; only the record grows.
    mutable std::vector<RecordedCall> calls_;
};

}  // namespace platform::print
