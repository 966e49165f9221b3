// The layer's own threads live only while there is work for them: the
// row-band workers start with a loop large enough to split and the scrubber
// with a freed block worth keeping, and both end once they have had nothing
// to do for a while, so an idle window holds none of them.
#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/WholePages.h"
#include "platform/gdi/RowBands.h"
#include "platform/gdi/SpareBlocks.h"

namespace {

int ThreadCount()
{
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks))
        count += entry->d_name[0] != '.';
    ::closedir(tasks);
    return count;
}

// Waits, for at most `limit`, until the process has no more than `most` threads.
bool ThreadsEndWithin(int most, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (ThreadCount() > most) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A loop as large as a 4K window's conversion, split among the workers.
void SplitLoop()
{
    constexpr int kRows = 2160;
    std::vector<char> touched(kRows, 0);
    platform::gdi::ForEachRowBand(kRows, platform::gdi::kSmallestSplitRowLoop, [&](int first, int end) {
        for (int row = first; row < end; ++row)
            touched[static_cast<std::size_t>(row)] = 1;
    });
    for (int row = 0; row < kRows; ++row)
        ASSERT_EQ(touched[static_cast<std::size_t>(row)], 1) << "row " << row;
}

// A paint's section: a window-sized block taken, written and freed.
void FreeWindowBlock()
{
    constexpr std::size_t kWindowBytes = 1920u * 1080u * 4u;
    void* block = platform::gdi::TakeZeroedBlock(kWindowBytes);
    if (!block)
        block = platform::core::MapZeroPages(kWindowBytes);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5A, kWindowBytes);
    platform::gdi::KeepFreedBlock(block, kWindowBytes);
}

TEST(IdleThreads, TheWorkersAndTheScrubberEndWhenIdleAndStartAgainOnDemand)
{
    const int workers = static_cast<int>(platform::gdi::RowBandWorkerCount());
    if (workers == 0)
        GTEST_SKIP() << "one core: the loops run on the caller alone";
    const auto limit = std::chrono::seconds(10);
    for (int round = 0; round < 2; ++round) {
        SplitLoop();
        FreeWindowBlock();
        // A loop and a block in quick succession find them still there.
        SplitLoop();
        FreeWindowBlock();
        const int busy = ThreadCount();
        EXPECT_TRUE(ThreadsEndWithin(busy - workers - 1, limit)) << "round " << round << ": of " << busy << " threads, "
                                                                 << ThreadCount() << " are left after the work ended";
        const int idle = ThreadCount();
        SplitLoop();
        FreeWindowBlock();
        EXPECT_GE(ThreadCount(), idle + workers + 1) << "round " << round << ": the threads did not start again";
        EXPECT_TRUE(ThreadsEndWithin(idle, limit)) << "round " << round;
    }
}

}  // namespace
