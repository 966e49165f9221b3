/*
 * Supplies toolbar icons that are recoloured at the time they are drawn. The engine keeps only the
 * original art, and each pixmap request runs it through ToolbarButtonPicture with the
 * application's current palette, so a palette change needs no new icons. Painting takes the same
 * path through pixmap().
 */
#include "platform/framework/ToolbarButtonIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace platform {
namespace {

// How much of a disabled picture's difference from the button face is left:
// enough to tell the button by, little enough that nobody takes it as live.
constexpr int kDisabledStrengthPercent = 35;

// Moves each channel 35 percent of the way from the face to the pixel's grey: face 200 and grey
// 100 give 200 - 35 = 165. Alpha is kept, so the shape does not change.
QRgb Faded(QRgb pixel, QRgb face)
{
    const int grey = qGray(pixel);
    auto toward = [&](int from) { return from + (grey - from) * kDisabledStrengthPercent / 100; };
    return qRgba(toward(qRed(face)), toward(qGreen(face)), toward(qBlue(face)), qAlpha(pixel));
}

class ToolbarButtonEngine : public QIconEngine {
public:
    explicit ToolbarButtonEngine(QImage art) : art_(std::move(art)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QImage picture = ToolbarButtonPicture(art_, mode, QGuiApplication::palette());
        if (size == picture.size())
            return QPixmap::fromImage(picture);
        // Fast scaling picks existing pixels and blends no new colours. With the aspect ratio
        // kept, the result may be smaller than `size` in one direction.
        return QPixmap::fromImage(picture.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // Never reports more than the art's own size, so a larger request does not enlarge the
    // picture.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return art_.size().boundedTo(size); }

    QIconEngine* clone() const override { return new ToolbarButtonEngine(art_); }

private:
    QImage art_;
};

}  // namespace

QImage ToolbarButtonPicture(const QImage& art, QIcon::Mode mode, const QPalette& palette)
{
    const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Normal;
    // Taken from the active group even for a disabled button, since Faded does the dimming.
    const QRgb outline = palette.color(QPalette::Active, QPalette::ButtonText).rgb();
    const QRgb face = palette.color(group, QPalette::Button).rgb();
    // This format does not premultiply alpha, so the colour bits can be compared and replaced on
    // their own. The conversion also leaves the caller's art unchanged.
    QImage picture = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            // The art's black is the colour of the button's text.
            if ((row[x] & 0x00FFFFFFu) == 0)
                row[x] = (outline & 0x00FFFFFFu) | (row[x] & 0xFF000000u);
            // Runs after the black has been replaced, so an outline fades from the text colour.
            if (mode == QIcon::Disabled)
                row[x] = Faded(row[x], face);
        }
    }
    return picture;
}

QIcon ToolbarButtonIcon(const QImage& art) { return QIcon(new ToolbarButtonEngine(art)); }

}  // namespace platform
