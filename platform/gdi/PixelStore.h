// Something that holds a device's pixels: a window surface, a device
// bitmap, a DIB section. Raster operations read and write through it.
#pragma once

#include "platform/gdi/PixelRows.h"

class QImage;

namespace platform::gdi {

class PixelStore {
public:
    virtual ~PixelStore() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // 32 for colours, 8 for system palette indices.
    virtual int BitsPerPixel() const { return 32; }
    // Empty rows when the store cannot give its pixels (none, or no memory).
    virtual PixelRows ForReading() = 0;
    virtual PixelRows ForWriting() = 0;

    // Device pixels held in an implicitly shared image, so that a one-to-one
    // copy of a whole picture between two such stores shares the pixels until
    // one side writes.
    virtual const QImage* SharedImage() { return nullptr; }
    virtual bool AdoptSharedImage(const QImage&) { return false; }
};

}  // namespace platform::gdi
