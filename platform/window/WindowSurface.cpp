#include "platform/window/WindowSurface.h"

namespace platform {

void WindowSurface::Resize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    if (image_.width() == width && image_.height() == height)
        return;
    // A fresh surface shows white until the first swap, as an unpainted
    // window shows its class background.
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

}  // namespace platform
