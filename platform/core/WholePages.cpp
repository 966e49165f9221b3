/*
 * Maps, replaces and unmaps anonymous private pages, with lengths all rounded by WholePagesOf so
 * they agree.
 */
#include "platform/core/WholePages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace platform::core {

std::size_t WholePagesOf(std::size_t bytes)
{
    static const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, 4097 gives 8192; zero gives 4096, since mmap rejects a zero length.
    return bytes ? (bytes + pageSize - 1) / pageSize * pageSize : pageSize;
}

void* MapZeroPages(std::size_t bytes)
{
    void* data = mmap(nullptr, WholePagesOf(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return data == MAP_FAILED ? nullptr : data;
}

bool ZeroPagesInPlace(void* data, std::size_t bytes)
{
    // MAP_FIXED discards whatever was mapped in this range; data must be page-aligned.
    return mmap(data, WholePagesOf(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
           MAP_FAILED;
}

void UnmapPages(void* data, std::size_t bytes)
{
    if (data)
        munmap(data, WholePagesOf(bytes));
}

}  // namespace platform::core
