#include "platform/gdi/TextRaster.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/gdi/DeviceImage.h"

namespace platform::gdi {

bool DrawTextOnPixels(const PixelRows& pixels, int x, int y, std::string_view text, COLORREF color)
{
    // Text is drawn in colours; a surface of palette indices takes none.
    if (pixels.Empty() || pixels.Indexed() || pixels.stride <= 0 || pixels.fourthByte != kDeviceFourthByte)
        return false;
    QImage target(pixels.top, pixels.width, pixels.height, pixels.stride, kDeviceFormat);
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter painter(&target);
    const QFontMetrics metrics(painter.font());
    const QRect cell(x, y, metrics.horizontalAdvance(string), metrics.height());
    painter.fillRect(cell, Qt::white);
    painter.setPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
    return true;
}

}  // namespace platform::gdi
