/*
 * Takes zeroed memory from section pages or the C heap depending on size, and keeps the choice in
 * paged_ so that Free returns the block the same way. Moving empties the source, so one owner
 * frees each block.
 */
#include "platform/gdi/PixelMemory.h"

#include <cstdlib>
#include <utility>

#include "platform/gdi/SectionPages.h"
#include "platform/gdi/SpareBlocks.h"

namespace platform::gdi {

PixelMemory PixelMemory::Allocate(std::size_t bytes)
{
    PixelMemory memory;
    memory.paged_ = bytes >= kSmallestPagedSection;
    if (!memory.paged_)
        DropKeptBlocksOtherThan(bytes);
    // calloc may return null for zero bytes, which Empty() would report as a failed allocation, so
    // one byte is requested instead.
    memory.data_ = memory.paged_ ? TakeSectionPages(bytes) : std::calloc(bytes ? bytes : 1, 1);
    memory.size_ = memory.data_ ? bytes : 0;
    return memory;
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      paged_(std::exchange(other.paged_, false))
{
}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept
{
    if (this != &other) {
        // The block already held must go first, or overwriting data_ would leak it.
        Free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        paged_ = std::exchange(other.paged_, false);
    }
    return *this;
}

PixelMemory::~PixelMemory() { Free(); }

void PixelMemory::Free()
{
    void* data = std::exchange(data_, nullptr);
    const std::size_t size = std::exchange(size_, 0);
    if (std::exchange(paged_, false))
        ReleaseSectionPages(data, size);
    else
        std::free(data);
}

}  // namespace platform::gdi
