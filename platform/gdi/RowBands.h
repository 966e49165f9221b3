// Splits the rows of a large picture into bands that a few worker threads
// work through beside the caller: a whole-window copy or conversion is bound
// by memory bandwidth, which one core alone cannot use up. The caller's call
// returns when every band is done, so to the rest of the program the work is
// as synchronous as a plain loop; pictures under a million bytes stay on the
// calling thread.
#pragma once

#include <cstddef>
#include <functional>

namespace platform::gdi {

// Runs `work(firstRow, endRow)` over bands covering [0, rows); `bytes` is the
// amount of memory the whole loop touches.
void ForEachRowBand(int rows, std::size_t bytes, const std::function<void(int firstRow, int endRow)>& work);

// Whether a loop big enough to be split is running now, on any thread: work
// in the background that only needs to be done soon gives way to it.
bool LargeRowLoopRunning();

}  // namespace platform::gdi
