// Memory in whole pages of its own, straight from the system: a block that
// other pages can be mapped over in place, since no allocator keeps anything
// of its own in those pages or hands them out again.
#pragma once

#include <cstddef>

namespace platform::core {

// `bytes` rounded up to a whole number of pages; no bytes still take a page.
std::size_t WholePagesOf(std::size_t bytes);

// Private pages of at least `bytes`, zero until written and page-aligned;
// null when the system has none to give.
void* MapZeroPages(std::size_t bytes);

// Puts fresh zero pages in place of whatever is mapped at `data` for `bytes`
// (pages from MapZeroPages, or other pages mapped over them); false when
// the system refused, and then the pages are to be unmapped.
bool ZeroPagesInPlace(void* data, std::size_t bytes);

// Gives back pages from MapZeroPages, or any whole pages mapped at `data`
// for `bytes`.
void UnmapPages(void* data, std::size_t bytes);

}  // namespace platform::core
