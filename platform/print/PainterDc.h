// A device context that draws through a QPainter in the device's pixels: the
// printer's page (a QPainter on the QPrinter) or the print preview's page (a
// QPainter on the preview's recording of the printer). Text comes in the
// printer's default font on an opaque white background, as GDI writes it.
#pragma once

#include <QImage>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/print/ImageBands.h"

class QPainter;

namespace platform::print {

class PainterDc final : public HDC__ {
public:
    enum class Colours { AsGiven, Grey };

    // The painter must outlive the DC; `colours` Grey draws text and images as
    // a printer that prints in grey only would. `shownScale` is how many
    // pixels of the device that finally shows the page stand for one of the
    // painter's device: 1 where the painter draws on that device itself, the
    // screen's share of a printer pixel where a recording of the printer's
    // page is shown on the screen (the preview). A picture drawn smaller than
    // its own pixels there is shrunk to those pixels first, as the system's
    // default stretch mode shrinks.
    PainterDc(Kind kind, QPainter& painter, Colours colours, double shownScale = 1.0);
    ~PainterDc() override;

    COLORREF SetTextColor(COLORREF color) override;
    BOOL TextOut(int x, int y, LPCTSTR text, int count) override;
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                      int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) override;
    platform::gdi::PixelStore* Pixels() override { return nullptr; }

private:
    // The pixels as an image the painter draws: the DIB's memory itself where
    // the painter makes a PDF (rows in memory order), else an upright copy.
    const QImage& ImageOf(const void* bits, const BITMAPINFO* info);
    bool HandsImagesToPdf() const;
    // The size in shown pixels of a rectangle in the painter's coordinates.
    QSize ShownSize(const QRect& rectangle) const;

    QPainter& painter_;
    const Colours colours_;
    const double shownScale_;
    COLORREF outputColor_;
    // The pixels last drawn, as an image: a page draws one picture several
    // times, and the printer keeps one copy of an image it is given again.
    const void* imageBits_ = nullptr;
    BITMAPINFOHEADER imageHeader_{};
    QImage image_;
    // Whether image_ holds a bottom-up DIB's rows as they lie in memory,
    // bottom row first.
    bool imageInMemoryOrder_ = false;
    // Where the painter makes a PDF: image_ in bands of rows in memory order,
    // each band's rows as an image of its own (a view of the same memory).
    std::vector<ImageBand> bands_;
    std::vector<QImage> bandImages_;
};

// The printer's attributes for a DC that draws elsewhere (the preview): text
// colour and coordinate conversion are asked of it; it draws nothing.
class PrinterAttributeDc final : public HDC__ {
public:
    PrinterAttributeDc() : HDC__(Kind::Printer) {}
    platform::gdi::PixelStore* Pixels() override { return nullptr; }
};

// The grey a grey-only printer gives a colour: its luminance.
COLORREF GreyOf(COLORREF color);

// The height in pixels of the printer's default font at a resolution.
int DefaultFontPixelHeight(int dotsPerInch);

}  // namespace platform::print
