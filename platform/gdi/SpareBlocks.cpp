#include "platform/gdi/SpareBlocks.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/WholePages.h"
#include "platform/gdi/LargeRowLoop.h"
#include "platform/gdi/RowBands.h"

namespace platform::gdi {

namespace {

constexpr std::size_t kMostKeptBlocks = 2;

// Blocks smaller than this are not worth keeping: fresh pages cost less
// than clearing old ones.
constexpr std::size_t kSmallestKeptBlock = 1u << 20;

// The scrubber clears a block a slice at a time, and between slices looks
// whether a whole-window loop has started.
constexpr std::size_t kScrubSlice = std::size_t{256} * 1024;
constexpr auto kGiveWayPause = std::chrono::microseconds(100);

// How long the scrubber waits for another block before it ends.
constexpr auto kIdleLifetime = std::chrono::seconds(2);

// Zeroes a whole window's worth of bytes on the caller, in bands as the row
// loops run: the caller is waiting for the block.
void ZeroInBands(void* data, std::size_t size)
{
    constexpr std::size_t kBand = std::size_t{64} * 1024;
    const int bands = static_cast<int>((size + kBand - 1) / kBand);
    auto* bytes = static_cast<unsigned char*>(data);
    ForEachRowBand(bands, size, [&](int first, int end) {
        const std::size_t from = static_cast<std::size_t>(first) * kBand;
        const std::size_t to = std::min(size, static_cast<std::size_t>(end) * kBand);
        std::memset(bytes + from, 0, to - from);
    });
}

// Zeroes a block a slice at a time, stopping early once it is no longer wanted.
void ZeroGivingWay(void* data, std::size_t size, const std::atomic<bool>& abandoned)
{
    auto* bytes = static_cast<unsigned char*>(data);
    for (std::size_t from = 0; from < size && !abandoned.load(std::memory_order_relaxed); from += kScrubSlice) {
        while (LargeRowLoopRunning())
            std::this_thread::sleep_for(kGiveWayPause);
        std::memset(bytes + from, 0, std::min(kScrubSlice, size - from));
    }
}

class SpareBlockPool {
public:
    // The pool lives as long as the process: sections held by objects that
    // end during the program's exit still come back to it, and are freed
    // then. Its scrubber is stopped as the exit begins to end statics.
    static SpareBlockPool& Instance()
    {
        static SpareBlockPool* pool = new SpareBlockPool;
        static const ScrubberStop stop(*pool);
        return *pool;
    }

    void* Take(std::size_t bytes)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        DropOtherSizes(bytes);
        if (closed_)
            return nullptr;
        const auto zeroed = std::find_if(blocks_.begin(), blocks_.end(), [](const Block& b) { return b.zeroed; });
        if (zeroed != blocks_.end())
            return Remove(zeroed);
        // With one block only, a fresh block is cheaper than waiting for
        // it, and it is what lets one block be zeroed while the other is in
        // use from then on. With two still holding old pictures the paints
        // come faster than the scrubber: the caller zeroes one itself rather
        // than make the pool grow.
        if (blocks_.size() < kMostKeptBlocks)
            return nullptr;
        const auto idle = std::find_if(blocks_.begin(), blocks_.end(),
                                       [this](const Block& b) { return b.data != scrubbing_; });
        void* data = Remove(idle);
        lock.unlock();
        ZeroInBands(data, bytes);
        return data;
    }

    void Keep(void* data, std::size_t bytes, bool zeroed)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        DropOtherSizes(bytes);
        if (closed_ || blocks_.size() >= kMostKeptBlocks) {
            lock.unlock();
            core::UnmapPages(data, bytes);
            return;
        }
        blocks_.push_back(Block{data, bytes, zeroed});
        if (zeroed)
            return;
        if (!inForkedChild_ && !scrubberRunning_) {
            // The one before ended when it had nothing left to do.
            if (scrubber_.joinable())
                scrubber_.join();
            scrubberRunning_ = true;
            scrubber_ = std::thread([this] { Scrub(); });
        }
        work_.notify_one();
    }

    void DropAllBut(std::size_t bytes)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        DropOtherSizes(bytes);
    }

    KeptBlocks Counts()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto zeroed = std::count_if(blocks_.begin(), blocks_.end(), [](const Block& b) { return b.zeroed; });
        return KeptBlocks{blocks_.size(), static_cast<std::size_t>(zeroed)};
    }

private:
    class ScrubberStop {
    public:
        explicit ScrubberStop(SpareBlockPool& pool) : pool_(pool) {}
        ~ScrubberStop() { pool_.Close(); }
        ScrubberStop(const ScrubberStop&) = delete;
        ScrubberStop& operator=(const ScrubberStop&) = delete;

    private:
        SpareBlockPool& pool_;
    };

    struct Block {
        void* data;
        std::size_t size;
        bool zeroed;
    };

    SpareBlockPool()
    {
        pthread_atfork([] { Instance().mutex_.lock(); }, [] { Instance().mutex_.unlock(); },
                       [] { Instance().AfterForkInChild(); });
    }

    // From the exit on, blocks are freed as they come back.
    void Close()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closed_ = true;
            DropOtherSizes(0);
        }
        work_.notify_one();
        // A forked child's copy of the thread does not exist in it.
        if (scrubber_.joinable() && !inForkedChild_)
            scrubber_.join();
    }

    // A forked child has no scrubber: the block it was clearing keeps what
    // it held, and the child zeroes the blocks it takes itself.
    void AfterForkInChild()
    {
        inForkedChild_ = true;
        scrubbing_ = nullptr;
        droppedWhileScrubbed_.store(false);
        mutex_.unlock();
    }

    void* Remove(std::vector<Block>::iterator block)
    {
        void* data = block->data;
        blocks_.erase(block);
        return data;
    }

    // A block of another size is of no use to the window as it is now. The
    // one the scrubber is clearing is freed by the scrubber when it is done.
    void DropOtherSizes(std::size_t bytes)
    {
        for (auto block = blocks_.begin(); block != blocks_.end();) {
            if (block->size == bytes) {
                ++block;
                continue;
            }
            if (block->data == scrubbing_)
                droppedWhileScrubbed_.store(true);
            else
                core::UnmapPages(block->data, block->size);
            block = blocks_.erase(block);
        }
    }

    void Scrub()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // With every kept block zeroed and none coming back for a while
            // the window is idle: the scrubber ends, and the next freed
            // block starts another.
            const bool woken = work_.wait_for(lock, kIdleLifetime,
                                              [this] { return closed_ || NextToZero() != blocks_.end(); });
            if (closed_ || !woken) {
                scrubberRunning_ = false;
                return;
            }
            const auto block = NextToZero();
            void* data = block->data;
            const std::size_t size = block->size;
            scrubbing_ = data;
            lock.unlock();
            ZeroGivingWay(data, size, droppedWhileScrubbed_);
            lock.lock();
            scrubbing_ = nullptr;
            if (droppedWhileScrubbed_.load()) {
                droppedWhileScrubbed_.store(false);
                core::UnmapPages(data, size);
                continue;
            }
            const auto done = std::find_if(blocks_.begin(), blocks_.end(),
                                           [data](const Block& b) { return b.data == data; });
            if (done != blocks_.end())
                done->zeroed = true;
        }
    }

    std::vector<Block>::iterator NextToZero()
    {
        return std::find_if(blocks_.begin(), blocks_.end(), [](const Block& b) { return !b.zeroed; });
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::vector<Block> blocks_;
    void* scrubbing_ = nullptr;
    // Set, under the mutex, when the block being cleared is dropped; the
    // scrubber then stops clearing it and frees it.
    std::atomic<bool> droppedWhileScrubbed_{false};
    std::thread scrubber_;
    // Whether the scrubber has not ended yet; a thread that has ended is
    // joined before the next one starts.
    bool scrubberRunning_ = false;
    bool inForkedChild_ = false;
    bool closed_ = false;
};

}  // namespace

void* TakeZeroedBlock(std::size_t bytes) { return SpareBlockPool::Instance().Take(bytes); }

void DropKeptBlocksOtherThan(std::size_t bytes) { SpareBlockPool::Instance().DropAllBut(bytes); }

void KeepFreedBlock(void* data, std::size_t bytes)
{
    if (!data)
        return;
    if (bytes < kSmallestKeptBlock) {
        core::UnmapPages(data, bytes);
        return;
    }
    SpareBlockPool::Instance().Keep(data, bytes, false);
}

void KeepZeroBlock(void* data, std::size_t bytes)
{
    if (data)
        SpareBlockPool::Instance().Keep(data, bytes, true);
}

KeptBlocks KeptBlockCounts() { return SpareBlockPool::Instance().Counts(); }

}  // namespace platform::gdi
