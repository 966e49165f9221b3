// The pixel memory of a large DIB section: whole pages of its own, so that a
// capture of a whole window can map the window's frame over them in place
// of copying it (platform/window/FramePages.h). The section's address stays
// the one its owner was given; only the pages under it change.
#pragma once

#include <cstddef>
#include <memory>

namespace platform {
class FramePages;
}

namespace platform::gdi {

// Sections from this size on get pages of their own; smaller ones come from
// the allocator, where a copy costs less than a mapping.
constexpr std::size_t kSmallestPagedSection = std::size_t{64} * 1024;

// Zeroed pages for a section of `bytes` (a kept block, else fresh ones);
// null when the system has none.
void* TakeSectionPages(std::size_t bytes);

// Gives back the pages of a section that has ended, to be kept for the next
// section of their size (platform/gdi/SpareBlocks.h). A frame's view is
// replaced by fresh zero pages at once: the frame is let go, and nothing is
// left to clear.
void ReleaseSectionPages(void* data, std::size_t bytes);

// Maps `frame` copy-on-write over the section whose pages start at `data`:
// true when the section now reads the frame. False when `data` is not the
// start of a live section of exactly the frame's size, or the system
// refused; the section then holds what it held, or zero where the refusal
// took its pages.
bool ViewFrameInSection(void* data, std::size_t bytes, std::shared_ptr<const FramePages> frame);

}  // namespace platform::gdi
