// Splits the rows of a large picture into bands that a few worker threads
// work through beside the caller: a conversion of a whole window from
// 1280x720 up is bound by memory bandwidth, which one core alone cannot use
// up. The caller's call returns when every band is done, so to the rest of
// the program the work is as synchronous as a plain loop.
//
// The workers start with the first loop that needs them and end after a
// couple of seconds without one.
//
// Waking the workers costs more than it gains on anything smaller: a loop
// that touches under 4 MiB (a 1280x720 window's conversion touches about 7,
// a 640x480 one's about 2.3) stays on the calling thread.
#pragma once

#include <cstddef>
#include <functional>

namespace platform::gdi {

// Runs `work(firstRow, endRow)` over bands covering [0, rows); `bytes` is the
// amount of memory the whole loop touches.
void ForEachRowBand(int rows, std::size_t bytes, const std::function<void(int firstRow, int endRow)>& work);

// How many worker threads a split loop runs on beside the caller (none on
// one core).
unsigned RowBandWorkerCount();

// The least memory a loop touches for its rows to be split among the workers.
constexpr std::size_t kSmallestSplitRowLoop = std::size_t{4} << 20;

}  // namespace platform::gdi
