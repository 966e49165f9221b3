// The process's resident memory, as the kernel counts it.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace soak_test {

// Resident bytes (the second figure of /proc/self/statm, in pages) once the
// allocator has given back the free pages it holds. Blocks of many sizes
// come and go, and the heap they leave behind stays resident however little
// of it is in use; what is measured is then what the program holds.
inline std::size_t ResidentBytes()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace soak_test
