/*
 * Counts the marked loops alive on all threads, so that background work can poll whether one is
 * running.
 */
#include "platform/gdi/LargeRowLoop.h"

#include <atomic>

namespace platform::gdi {
namespace {

constexpr std::size_t kSmallestLargeLoop = 1u << 20;

std::atomic<int> g_largeLoops{0};

}  // namespace

// The decision is kept in marked_, so the destructor takes back exactly what was added.
LargeRowLoop::LargeRowLoop(std::size_t bytes) : marked_(bytes >= kSmallestLargeLoop)
{
    if (marked_)
        g_largeLoops.fetch_add(1, std::memory_order_relaxed);
}

LargeRowLoop::~LargeRowLoop()
{
    if (marked_)
        g_largeLoops.fetch_sub(1, std::memory_order_relaxed);
}

bool LargeRowLoopRunning() { return g_largeLoops.load(std::memory_order_relaxed) > 0; }

}  // namespace platform::gdi
