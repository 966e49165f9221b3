// The pixels a window shows: its front buffer. Swapping a back buffer copies
// into it, the window's widget paints it, and reading the window's device
// context reads it, so what is captured is exactly what is shown.
//
// Its rows run bottom row first: the order in which OpenGL reads a frame
// back and in which a DIB section holds it, so that neither the swap nor the
// capture has to turn the picture over. The widget shows it upright.
//
// True-colour frames lie in shared pages (platform/window/FramePages.h), so
// that a capture of the whole window can map them instead of copying: the
// surface writes only pixels nothing else holds, and moves to another block
// before it writes a frame that a capture still maps. A swapped frame may
// wait in its source until the surface is next used
// (platform/window/FrameSource.h): every use reads it first.
//
// On the emulated 8-bit display the surface holds indices into the system
// palette instead of colours, and is shown through that palette as it is at
// the time of showing.
#pragma once

#include <QImage>

#include "platform/window/FrameSource.h"
#include "platform/window/SurfaceFrames.h"

namespace platform {

class WindowSurface {
public:
    // Sizes are device pixels. A side of 0 leaves an empty surface.
    void Resize(int width, int height);

    // Switches between true colour and system-palette indices; the pixels
    // start afresh (white) at the present size.
    void SetIndexed(bool indexed);
    bool IsIndexed() const { return indexed_; }

    int Width() const { return Current().width(); }
    int Height() const { return Current().height(); }
    bool IsEmpty() const { return Current().isNull(); }

    // True colour: QImage::Format_RGB32; indexed: QImage::Format_Indexed8
    // without a colour table. Bottom row first: the image's row 0 is the
    // bottom row of the picture.
    const QImage& Image() const { return Current(); }
    // The image, to draw into what it shows now: first moved, with its
    // pixels, off a block that anything else still holds.
    QImage& ImageForWriting();
    // The image, for a whole new frame: the pixels it replaces are not kept
    // (they are whatever the block held), and the frame goes onto a block
    // of its own.
    QImage& ImageForNewFrame();
    // Shows `image`, of the surface's size and format, sharing its pixels
    // until either side writes.
    void Adopt(const QImage& image);

    // The colours on the screen: the image itself, or for an indexed surface
    // each index in the colour its system palette entry holds now. Bottom
    // row first, as the image.
    QImage Shown() const;

    // Whether a new frame would have to go onto another block: something
    // else holds the pixels shown now.
    bool NewFrameMoves() const;
    // Leaves the next frame in `source` until the surface is next used;
    // `source` reads it in then, or gives it up with ForgetWaitingFrame.
    void WaitForFrame(FrameSource& source) { waiting_ = &source; }
    void ForgetWaitingFrame(const FrameSource& source);
    // Reads a waiting frame in now.
    void TakeWaitingFrame() const;

private:
    void Allocate(int width, int height);
    const QImage& Current() const
    {
        TakeWaitingFrame();
        return image_;
    }

    SurfaceFrames frames_;
    QImage image_;
    bool indexed_ = false;
    FrameSource* waiting_ = nullptr;
};

}  // namespace platform
