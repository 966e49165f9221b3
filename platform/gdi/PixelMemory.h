// Pixel memory of a DIB section: zeroed bytes the section owns, freed with it.
// A large section's are whole pages of its own (platform/gdi/SectionPages.h).
#pragma once

#include <cstddef>

namespace platform::gdi {

class PixelMemory {
public:
    PixelMemory() = default;
    // Empty when the bytes cannot be allocated.
    static PixelMemory Allocate(std::size_t bytes);

    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory&& other) noexcept;
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;
    ~PixelMemory();

    void* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return !data_; }

private:
    void Free();

    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool paged_ = false;
};

}  // namespace platform::gdi
