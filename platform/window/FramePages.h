// One frame of a window's pixels in shared memory pages of their own.
//
// A window's surface draws its frames into such blocks, and a DIB section
// that takes a whole frame maps the same pages copy-on-write instead of
// copying the picture out: the section reads the frame where the swap left
// it, and whichever side writes a page afterwards gets a page of its own.
// So the surface never writes a block that a section still maps: it draws
// its next frame into another block (platform/window/SurfaceFrames.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class FramePages {
public:
    // Null when the system gives no shared memory (too little of it, or no
    // file descriptor left).
    static std::shared_ptr<FramePages> Create(std::size_t bytes);
    // The live block whose pages start at `data`, or null.
    static std::shared_ptr<const FramePages> StartingAt(const void* data);

    ~FramePages();
    FramePages(const FramePages&) = delete;
    FramePages& operator=(const FramePages&) = delete;

    std::uint8_t* Data() const { return data_; }
    std::size_t Bytes() const { return bytes_; }

    // Maps a private, copy-on-write view of these pages over the whole pages
    // at `at`, which must be a mapping of at least Bytes() rounded up to
    // pages. False when the system refused: the pages at `at` are then zero.
    bool MapViewOver(void* at) const;

private:
    FramePages(int descriptor, std::uint8_t* data, std::size_t bytes);

    int descriptor_;
    std::uint8_t* data_;
    std::size_t bytes_;
};

}  // namespace platform
