// Whether a loop over a large picture's rows (a whole window's conversion
// into a DIB) is running now, on any thread: work in the background that only
// needs to be done soon gives way to it, since both would share the memory
// bus.
#pragma once

#include <cstddef>

namespace platform::gdi {

// Marks a loop that touches `bytes` of memory as running while it lives;
// a loop under a million bytes is not worth marking.
class LargeRowLoop {
public:
    explicit LargeRowLoop(std::size_t bytes);
    ~LargeRowLoop();
    LargeRowLoop(const LargeRowLoop&) = delete;
    LargeRowLoop& operator=(const LargeRowLoop&) = delete;

private:
    bool marked_;
};

bool LargeRowLoopRunning();

}  // namespace platform::gdi
