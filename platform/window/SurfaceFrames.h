// The blocks of frame pages a true-colour window surface takes turns on.
//
// After each swap the view captures the frame into a DIB section that maps
// the frame's pages, and keeps it until the next paint's capture: so the
// next swap finds its block still mapped and draws into another. Two blocks
// of the window's size then take turns, and a third is made only while
// something else (a device bitmap that shares the picture) holds both.
#pragma once

#include <QImage>
#include <memory>
#include <vector>

namespace platform {

class FramePages;

class SurfaceFrames {
public:
    // An image in QImage::Format_RGB32 of `width` × `height` over a block
    // that nothing else holds, with whatever pixels the block last had; a
    // null image when no block can be had.
    QImage FreeImage(int width, int height);

    // Whether `image` lies on one of these blocks.
    bool Holds(const QImage& image) const;
    // Whether `image` may be written where it lies: it is on no block of
    // these, or nothing but it holds its block.
    bool WritableInPlace(const QImage& image) const;

    // Lets go of every block; those something else still holds live on
    // with it.
    void Clear();

private:
    std::shared_ptr<FramePages> BlockUnder(const QImage& image) const;
    std::shared_ptr<FramePages> FreeBlock();

    std::vector<std::shared_ptr<FramePages>> blocks_;
    int width_ = 0;
    int height_ = 0;
    // The system gave no block at this size: not asked again until the size
    // changes.
    bool unavailable_ = false;
};

}  // namespace platform
