#include "platform/gdi/PixelMemory.h"

#include "platform/gdi/RowBands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform::gdi {

namespace {

// Every screen paint frees a window-sized section and makes the same size
// again. The allocator hands such large blocks back to the system at once,
// so each new section would fault in every page afresh; one freed block is
// kept instead and zeroed for the next section of its size. A section of
// another size means the window changed size: the kept block goes back then,
// so a window that was once very large does not hold its memory for good.
constexpr std::size_t kSmallestKeptBlock = 1u << 20;

struct SpareBlock {
    void* data = nullptr;
    std::size_t size = 0;

    ~SpareBlock() { std::free(data); }
};

SpareBlock& Spare()
{
    static SpareBlock spare;
    return spare;
}

// Zeroes a whole window's worth of bytes in bands, as the row loops run.
void ZeroInBands(void* data, std::size_t size)
{
    constexpr std::size_t kBand = 64 * 1024;
    const int bands = static_cast<int>((size + kBand - 1) / kBand);
    auto* bytes = static_cast<unsigned char*>(data);
    ForEachRowBand(bands, size, [&](int first, int end) {
        const std::size_t from = static_cast<std::size_t>(first) * kBand;
        const std::size_t to = std::min(size, static_cast<std::size_t>(end) * kBand);
        std::memset(bytes + from, 0, to - from);
    });
}

}  // namespace

PixelMemory PixelMemory::Allocate(std::size_t bytes)
{
    PixelMemory memory;
    SpareBlock& spare = Spare();
    if (spare.data && spare.size == bytes) {
        memory.data_ = std::exchange(spare.data, nullptr);
        memory.size_ = std::exchange(spare.size, 0);
        ZeroInBands(memory.data_, memory.size_);
        return memory;
    }
    std::free(std::exchange(spare.data, nullptr));
    spare.size = 0;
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
    if (data_ && size_ >= kSmallestKeptBlock) {
        SpareBlock& spare = Spare();
        std::free(spare.data);
        spare.data = std::exchange(data_, nullptr);
        spare.size = std::exchange(size_, 0);
        return;
    }
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace platform::gdi
