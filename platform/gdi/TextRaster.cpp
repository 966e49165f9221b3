#include "platform/gdi/TextRaster.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstring>

#include "platform/gdi/DeviceImage.h"

namespace platform::gdi {
namespace {

std::size_t RowBytes(const PixelRows& pixels) { return static_cast<std::size_t>(pixels.width) * 4; }

// Qt draws on rows that run top row first, and device pixels run bottom row
// first: the text goes onto an upright copy of the picture, which is then
// copied back row by row.
QImage UprightCopy(const PixelRows& pixels)
{
    QImage upright(pixels.width, pixels.height, kDeviceFormat);
    if (upright.isNull())
        return upright;
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(upright.scanLine(y), pixels.Row(y), RowBytes(pixels));
    return upright;
}

void CopyBack(const QImage& upright, const PixelRows& pixels)
{
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(pixels.Row(y), upright.constScanLine(y), RowBytes(pixels));
}

}  // namespace

bool DrawTextOnPixels(const PixelRows& pixels, int x, int y, std::string_view text, COLORREF color)
{
    // Text is drawn in colours; a surface of palette indices takes none.
    if (pixels.Empty() || pixels.Indexed() || pixels.fourthByte != kDeviceFourthByte)
        return false;
    QImage target = UprightCopy(pixels);
    if (target.isNull())
        return false;
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    {
        QPainter painter(&target);
        const QFontMetrics metrics(painter.font());
        const QRect cell(x, y, metrics.horizontalAdvance(string), metrics.height());
        painter.fillRect(cell, Qt::white);
        painter.setPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        painter.drawText(QPoint(x, y + metrics.ascent()), string);
    }
    CopyBack(target, pixels);
    return true;
}

}  // namespace platform::gdi
