#include "platform/gdi/PixelMemory.h"

#include <cstdlib>
#include <utility>

#include "platform/gdi/SpareBlocks.h"

namespace platform::gdi {

PixelMemory PixelMemory::Allocate(std::size_t bytes)
{
    PixelMemory memory;
    memory.data_ = TakeZeroedBlock(bytes);
    if (!memory.data_)
        memory.data_ = std::calloc(bytes ? bytes : 1, 1);
    memory.size_ = memory.data_ ? bytes : 0;
    return memory;
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept
{
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

PixelMemory::~PixelMemory() { Free(); }

// A large block goes to the kept ones, to be zeroed there for the next
// section of its size; a small one straight back to the allocator.
void PixelMemory::Free() { KeepFreedBlock(std::exchange(data_, nullptr), std::exchange(size_, 0)); }

}  // namespace platform::gdi
