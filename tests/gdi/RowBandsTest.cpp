// A loop split into row bands covers each row once, and no thread that is
// slow to get to its share holds up the rest of the loop: the threads that
// run take the bands that are left, the caller among them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/gdi/RowBands.h"

namespace {

// Splits a loop over `rows` rows and counts how often each row was run.
std::vector<int> RunCounts(int rows)
{
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(rows));
    platform::gdi::ForEachRowBand(rows, platform::gdi::kSmallestSplitRowLoop, [&](int first, int end) {
        for (int row = first; row < end; ++row)
            runs[static_cast<std::size_t>(row)].fetch_add(1);
    });
    std::vector<int> counts;
    for (const auto& run : runs)
        counts.push_back(run.load());
    return counts;
}

TEST(ForEachRowBand, RunsEveryRowOnceWhateverTheNumberOfRows)
{
    // The fewest rows a split loop has, counts that do not divide into the
    // bands, and a 4K window's height; each twice in a row, so that a loop
    // also follows one that has just ended.
    for (const int rows : {64, 65, 97, 1081, 2160}) {
        for (int pass = 0; pass < 2; ++pass) {
            const std::vector<int> counts = RunCounts(rows);
            for (int row = 0; row < rows; ++row)
                ASSERT_EQ(counts[static_cast<std::size_t>(row)], 1)
                    << rows << " rows, pass " << pass << ": row " << row;
        }
    }
}

TEST(ForEachRowBand, TheCallerTakesTheBandsOfWorkersThatAreHeldUp)
{
    if (platform::gdi::RowBandWorkerCount() == 0)
        GTEST_SKIP() << "one core: the loops run on the caller alone";
    constexpr int kRows = 2160;
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    int rowsDone = 0;
    int rowsHeld = 0;
    int rowsOnCaller = 0;
    platform::gdi::ForEachRowBand(kRows, platform::gdi::kSmallestSplitRowLoop, [&](int first, int end) {
        std::unique_lock<std::mutex> lock(mutex);
        if (std::this_thread::get_id() == caller) {
            rowsDone += end - first;
            rowsOnCaller += end - first;
            changed.notify_all();
            return;
        }
        // Every worker stops at the first band it takes, until every other
        // row is done; the bound only keeps a broken split from hanging.
        rowsHeld += end - first;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return rowsDone + rowsHeld == kRows; });
    });
    // Each worker held at most one band of several per thread: the caller
    // ran far more than its own share, whatever the number of workers.
    EXPECT_GT(rowsOnCaller, kRows / 2);
    EXPECT_EQ(rowsDone + rowsHeld, kRows);
}

}  // namespace
