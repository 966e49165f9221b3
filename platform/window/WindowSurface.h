// The pixels a window shows: its front buffer. Swapping a back buffer copies
// into it, the window's widget paints it, and reading the window's device
// context reads it, so what is captured is exactly what is shown.
#pragma once

#include <QImage>

namespace platform {

class WindowSurface {
public:
    // Sizes are device pixels. A side of 0 leaves an empty surface.
    void Resize(int width, int height);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool IsEmpty() const { return image_.isNull(); }

    // True colour: QImage::Format_RGB32, top row first.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

}  // namespace platform
