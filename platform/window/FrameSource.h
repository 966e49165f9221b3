// Where a swapped frame waits until its window's surface is next used.
//
// A capture maps the frame a surface shows (platform/window/FramePages.h),
// and the view keeps it until just after its next swap. A swap that read
// its frame at once would find the surface's pages held and write into
// another block, one the memory caches no longer hold. So while the pages
// are held, the swap leaves its frame in the back buffer and the surface
// reads it when it is next used: by then the capture has let go, and the
// frame goes into the same pages again.
#pragma once

namespace platform {

class WindowSurface;

class FrameSource {
public:
    // Reads the waiting frame into `surface` as a new frame.
    virtual void DeliverFrame(WindowSurface& surface) = 0;

protected:
    ~FrameSource() = default;
};

}  // namespace platform
