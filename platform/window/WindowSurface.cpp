#include "platform/window/WindowSurface.h"

#include <cstring>
#include <utility>

#include "platform/palette/NearestEntry.h"
#include "platform/palette/SystemPalette.h"

namespace platform {

void WindowSurface::TakeWaitingFrame() const
{
    if (!waiting_)
        return;
    // Reading the frame in is what the swap would have done: the surface
    // only looks unchanged until then.
    auto& surface = const_cast<WindowSurface&>(*this);
    std::exchange(surface.waiting_, nullptr)->DeliverFrame(surface);
}

void WindowSurface::ForgetWaitingFrame(const FrameSource& source)
{
    if (waiting_ == &source)
        waiting_ = nullptr;
}

bool WindowSurface::NewFrameMoves() const { return !indexed_ && !image_.isNull() && !frames_.WritableInPlace(image_); }

void WindowSurface::Resize(int width, int height)
{
    TakeWaitingFrame();
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        frames_.Clear();
        return;
    }
    if (image_.width() == width && image_.height() == height)
        return;
    Allocate(width, height);
}

void WindowSurface::SetIndexed(bool indexed)
{
    TakeWaitingFrame();
    if (indexed == indexed_)
        return;
    indexed_ = indexed;
    if (!image_.isNull())
        Allocate(image_.width(), image_.height());
}

void WindowSurface::Allocate(int width, int height)
{
    // A fresh surface shows white until the first swap, as an unpainted
    // window shows its class background.
    if (!indexed_) {
        image_ = frames_.FreeImage(width, height);
        if (image_.isNull())
            image_ = QImage(width, height, QImage::Format_RGB32);
        image_.fill(Qt::white);
        return;
    }
    frames_.Clear();
    image_ = QImage(width, height, QImage::Format_Indexed8);
    image_.fill(static_cast<uint>(palette::NearestEntry(palette::SystemPaletteEntries(), 255, 255, 255)));
}

QImage& WindowSurface::ImageForWriting()
{
    TakeWaitingFrame();
    if (indexed_ || image_.isNull() || frames_.WritableInPlace(image_))
        return image_;
    QImage moved = frames_.FreeImage(image_.width(), image_.height());
    if (moved.isNull()) {
        image_ = image_.copy();
        return image_;
    }
    // Both are rows of width × 4 bytes with nothing between them.
    std::memcpy(moved.bits(), image_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
    image_ = std::move(moved);
    return image_;
}

QImage& WindowSurface::ImageForNewFrame()
{
    TakeWaitingFrame();
    if (indexed_ || image_.isNull())
        return image_;
    const bool onBlock = frames_.Holds(image_);
    if (onBlock && frames_.WritableInPlace(image_))
        return image_;
    // Off the blocks (an adopted picture, or no shared memory to be had) a
    // picture of its own is written in place as long as nothing shares it.
    QImage fresh = frames_.FreeImage(image_.width(), image_.height());
    if (!fresh.isNull())
        image_ = std::move(fresh);
    else if (onBlock || !image_.isDetached())
        image_ = QImage(image_.width(), image_.height(), QImage::Format_RGB32);
    return image_;
}

void WindowSurface::Adopt(const QImage& image)
{
    TakeWaitingFrame();
    image_ = image;
}

QImage WindowSurface::Shown() const
{
    TakeWaitingFrame();
    if (!indexed_ || image_.isNull())
        return image_;
    QList<QRgb> colours;
    colours.reserve(palette::kSystemPaletteSize);
    for (const PALETTEENTRY& entry : palette::SystemPaletteEntries())
        colours.push_back(qRgb(entry.peRed, entry.peGreen, entry.peBlue));
    QImage shown = image_;
    shown.setColorTable(colours);
    return shown;
}

}  // namespace platform
