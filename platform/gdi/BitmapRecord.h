// What a bitmap handle points at: pixels in one of two forms. A DIB section
// is memory the layer owns in the layout its header describes (32 bits per
// pixel, rows bottom-up); a device bitmap holds device pixels in a shareable
// image, allocated when first used: colours, or on the emulated 8-bit display
// system palette indices.
#pragma once

#include <QImage>

#include "platform/core/GdiTypes.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/PixelMemory.h"
#include "platform/gdi/PixelStore.h"

struct HBITMAP__ : platform::gdi::GdiObject, platform::gdi::PixelStore {
    // The memory DC this bitmap is selected into, if any; a bitmap is selected
    // into one DC at a time.
    HDC selectedInto = nullptr;

protected:
    explicit HBITMAP__(bool stock = false) : GdiObject(platform::gdi::ObjectType::Bitmap, stock) {}
};

namespace platform::gdi {

class DibSection final : public HBITMAP__ {
public:
    // Empty memory when the pixels could not be allocated; the caller then
    // makes no section.
    DibSection(const BITMAPINFOHEADER& header, PixelMemory memory);

    const BITMAPINFOHEADER& Header() const { return header_; }
    void* Bits() { return memory_.Data(); }

    int Width() const override { return header_.biWidth; }
    int Height() const override { return header_.biHeight < 0 ? -header_.biHeight : header_.biHeight; }
    PixelRows ForReading() override { return Rows(); }
    PixelRows ForWriting() override { return Rows(); }

private:
    PixelRows Rows();

    BITMAPINFOHEADER header_;
    PixelMemory memory_;
};

class DeviceBitmap final : public HBITMAP__ {
public:
    // `bitsPerPixel` is 32 (colours) or 8 (indices).
    DeviceBitmap(int width, int height, int bitsPerPixel = 32, bool stock = false);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int BitsPerPixel() const override { return bitsPerPixel_; }
    PixelRows ForReading() override;
    PixelRows ForWriting() override;
    const QImage* SharedImage() override;
    bool AdoptSharedImage(const QImage& image) override;

private:
    // Allocates black pixels (index 0 for indices) the first time they are needed; false when the
    // memory cannot be had.
    bool Materialise();

    int width_;
    int height_;
    int bitsPerPixel_;
    QImage image_;
};

// The bitmap every memory DC starts with: one black pixel, a stock object.
HBITMAP DefaultBitmap();

// The byte count of width × height 32-bit pixels, or -1 when it does not fit
// a 32-bit signed count (the largest that a bitmap header can describe).
long long PixelByteCount(long long width, long long height);

}  // namespace platform::gdi
