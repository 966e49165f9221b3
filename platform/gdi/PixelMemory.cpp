#include "platform/gdi/PixelMemory.h"

#include <cstdlib>
#include <utility>

namespace platform::gdi {

PixelMemory PixelMemory::Allocate(std::size_t bytes)
{
    PixelMemory memory;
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

void PixelMemory::Free()
{
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace platform::gdi
