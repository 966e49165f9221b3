// A window surface (the window's front buffer) as a pixel store.
#pragma once

#include "platform/gdi/PixelStore.h"

namespace platform {
class WindowSurface;
}

namespace platform::gdi {

class SurfacePixels final : public PixelStore {
public:
    void Bind(WindowSurface* surface) { surface_ = surface; }

    int Width() const override;
    int Height() const override;
    int BitsPerPixel() const override;
    PixelRows ForReading() override;
    PixelRows ForWriting() override;
    const QImage* SharedImage() override;
    bool AdoptSharedImage(const QImage& image) override;

private:
    WindowSurface* surface_ = nullptr;
};

}  // namespace platform::gdi
