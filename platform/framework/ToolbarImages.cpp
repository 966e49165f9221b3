/*
 * Prepares what a toolbar button shows: its picture, cut from one bitmap strip, and its tooltip
 * and status prompt, looked up by command id. The two functions share no state.
 */
#include "platform/framework/ToolbarImages.h"

#include <QAction>
#include <QImage>

#include "platform/framework/CommandStrings.h"
#include "platform/resource/QtImages.h"
#include "platform/resource/ResourceLoaders.h"

namespace platform {

namespace {

constexpr QRgb kButtonGround = qRgb(192, 192, 192);

}  // namespace

std::optional<std::vector<QImage>> LoadToolbarButtonImages(std::uint16_t bitmapId, int width, int height,
                                                           std::size_t count)
{
    const std::optional<res::DecodedImage> decoded = res::LoadBitmap(bitmapId);
    if (!decoded || width <= 0 || height <= 0)
        return std::nullopt;
    QImage bitmap = res::ToQImage(*decoded);
    // The division counts whole buttons only: a bitmap 100 pixels wide holds six buttons of 16, so
    // a count of seven is refused.
    if (bitmap.height() < height || static_cast<std::size_t>(bitmap.width() / width) < count)
        return std::nullopt;
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            // Alpha is left out of the comparison, and a pixel of this grey inside a picture turns
            // transparent as well. Reading QRgb values relies on ToQImage giving 32 bits per
            // pixel.
            if ((row[x] & 0x00FFFFFFu) == (kButtonGround & 0x00FFFFFFu))
                row[x] = 0;
        }
    }
    std::vector<QImage> images;
    images.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        images.push_back(bitmap.copy(static_cast<int>(i) * width, 0, width, height));
    return images;
}

void ApplyBarStyleToAction(QAction* action, UINT nID, bool tooltips, bool flyby)
{
    const CommandStrings strings = LoadCommandStrings(nID);
    // An empty string replaces the earlier text, so switching a style off clears what it had set.
    action->setToolTip(tooltips ? QString::fromStdString(strings.tooltip) : QString());
    action->setStatusTip(flyby ? QString::fromStdString(strings.prompt) : QString());
}

}  // namespace platform
