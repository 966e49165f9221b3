// The pixels a window shows: its front buffer. Swapping a back buffer copies
// into it, the window's widget paints it, and reading the window's device
// context reads it, so what is captured is exactly what is shown.
//
// Its rows run bottom row first: the order in which OpenGL reads a frame
// back and in which a DIB section holds it, so that neither the swap nor the
// capture has to turn the picture over. The widget shows it upright.
//
// On the emulated 8-bit display the surface holds indices into the system
// palette instead of colours, and is shown through that palette as it is at
// the time of showing.
#pragma once

#include <QImage>

namespace platform {

class WindowSurface {
public:
    // Sizes are device pixels. A side of 0 leaves an empty surface.
    void Resize(int width, int height);

    // Switches between true colour and system-palette indices; the pixels
    // start afresh (white) at the present size.
    void SetIndexed(bool indexed);
    bool IsIndexed() const { return indexed_; }

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool IsEmpty() const { return image_.isNull(); }

    // True colour: QImage::Format_RGB32; indexed: QImage::Format_Indexed8
    // without a colour table. Bottom row first: the image's row 0 is the
    // bottom row of the picture.
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // The colours on the screen: the image itself, or for an indexed surface
    // each index in the colour its system palette entry holds now. Bottom
    // row first, as the image.
    QImage Shown() const;

private:
    void Allocate(int width, int height);

    QImage image_;
    bool indexed_ = false;
};

}  // namespace platform
