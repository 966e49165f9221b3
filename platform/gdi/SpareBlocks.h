// Freed pixel blocks kept for the next DIB section of their size.
//
// Every screen paint frees a window-sized section and at once makes one of
// the same size, which it then fills with the window's picture. The
// allocator would hand such large blocks back to the system, so every new
// section would fault in all its pages again; and zeroing a block on the
// paint's own path costs as much memory traffic as a third of the capture.
// So freed blocks are kept, and a scrubber thread zeroes each one after it
// comes back, giving way while a whole-window row loop runs (both would
// share the memory bus). The next section of that size then starts from a
// block that is already zero, and no picture stays in a freed block for
// longer than it takes to clear it. The scrubber starts with the first freed
// block it has to clear and ends when it has had none for a couple of
// seconds, so an idle window holds no thread for it.
//
// At most two blocks are kept, all of one size: the paint frees the old
// section just before it makes the new one, so one block is being zeroed
// while the other is handed out. A block of another size means the window
// changed size, and the kept blocks go back to the system then, so a window
// that was once very large does not hold its memory for good.
#pragma once

#include <cstddef>

namespace platform::gdi {

// The blocks are whole pages of their own (platform/core/WholePages.h).

// A zeroed block of exactly `bytes` from the kept ones, to be given back with
// KeepFreedBlock; null when none can be had at once, and then the caller
// maps fresh pages. Kept blocks of other sizes are freed.
void* TakeZeroedBlock(std::size_t bytes);

// Frees the kept blocks unless they are of `bytes`: a section of that size
// is being made from other memory, and a small window makes only small
// sections.
void DropKeptBlocksOtherThan(std::size_t bytes);

// Takes a block from core::MapZeroPages whose section has ended: it is kept
// and zeroed off the caller's thread, or unmapped when it cannot be kept or
// is too small to be worth keeping.
void KeepFreedBlock(void* data, std::size_t bytes);

// Takes a block whose pages were just replaced by fresh zero ones: kept as
// it is, with nothing to clear, or unmapped when it cannot be kept.
void KeepZeroBlock(void* data, std::size_t bytes);

// Blocks kept now, and how many of them are zeroed (for the layer's tests).
struct KeptBlocks {
    std::size_t count;
    std::size_t zeroed;
};
KeptBlocks KeptBlockCounts();

}  // namespace platform::gdi
