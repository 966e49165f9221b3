/*
 * Holds a window's pixels as true colours or palette indices; a change of mode, or of size to
 * another non-empty one, starts them afresh in white. Colours are attached to indices only in
 * Shown, so a palette change needs no rewrite of the stored pixels.
 */
#include "platform/window/WindowSurface.h"

#include "platform/palette/NearestEntry.h"
#include "platform/palette/SystemPalette.h"

namespace platform {

void WindowSurface::Resize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    // An unchanged size keeps the pixels already there.
    if (image_.width() == width && image_.height() == height)
        return;
    Allocate(width, height);
}

void WindowSurface::SetIndexed(bool indexed)
{
    if (indexed == indexed_)
        return;
    indexed_ = indexed;
    // An empty surface just remembers the mode, which the next Resize allocates with.
    if (!image_.isNull())
        Allocate(image_.width(), image_.height());
}

void WindowSurface::Allocate(int width, int height)
{
    // A fresh surface shows white until the first swap, as an unpainted
    // window shows its class background.
    if (!indexed_) {
        image_ = QImage(width, height, QImage::Format_RGB32);
        image_.fill(Qt::white);
        return;
    }
    image_ = QImage(width, height, QImage::Format_Indexed8);
    image_.fill(static_cast<uint>(palette::NearestEntry(palette::SystemPaletteEntries(), 255, 255, 255)));
}

QImage WindowSurface::Shown() const
{
    if (!indexed_ || image_.isNull())
        return image_;
    QList<QRgb> colours;
    colours.reserve(palette::kSystemPaletteSize);
    for (const PALETTEENTRY& entry : palette::SystemPaletteEntries())
        colours.push_back(qRgb(entry.peRed, entry.peGreen, entry.peBlue));
    // The copy shares its pixels until setColorTable detaches it, so image_ stays without a table.
    QImage shown = image_;
    shown.setColorTable(colours);
    return shown;
}

}  // namespace platform
