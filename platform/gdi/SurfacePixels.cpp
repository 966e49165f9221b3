/*
 * Presents the window surface currently bound as a pixel store; with none bound, sizes are 0, rows
 * are empty and image sharing is refused.
 */
#include "platform/gdi/SurfacePixels.h"

#include "platform/gdi/DeviceImage.h"
#include "platform/window/WindowSurface.h"

namespace platform::gdi {

int SurfacePixels::Width() const { return surface_ ? surface_->Width() : 0; }
int SurfacePixels::Height() const { return surface_ ? surface_->Height() : 0; }
int SurfacePixels::BitsPerPixel() const { return surface_ && surface_->IsIndexed() ? 8 : 32; }

PixelRows SurfacePixels::ForReading() { return surface_ ? RowsForReading(surface_->Image()) : PixelRows{}; }

PixelRows SurfacePixels::ForWriting() { return surface_ ? RowsForWriting(surface_->ImageForWriting()) : PixelRows{}; }

const QImage* SurfacePixels::SharedImage()
{
    return surface_ && IsDeviceFormat(surface_->Image()) ? &surface_->Image() : nullptr;
}

bool SurfacePixels::AdoptSharedImage(const QImage& image)
{
    // Size and format must both match, so adopting an image can neither resize the surface nor
    // swap colours for palette indices. On false the surface stays as it was.
    if (!surface_ || image.size() != surface_->Image().size() || !IsDeviceFormat(image) ||
        image.format() != surface_->Image().format())
        return false;
    surface_->Adopt(image);
    return true;
}

}  // namespace platform::gdi
