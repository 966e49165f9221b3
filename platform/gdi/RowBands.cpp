#include "platform/gdi/RowBands.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::gdi {

namespace {

constexpr unsigned kMostWorkers = 7;

// Bands per thread in a split loop: small enough that the threads that are
// running take over the share of one that is not, large enough that taking
// a band costs nothing beside copying it.
constexpr unsigned kBandsPerThread = 4;

// How long the workers wait for another batch before they end.
constexpr auto kIdleLifetime = std::chrono::seconds(2);

// A child process made by fork has none of the parent's worker threads: its
// bands all run on the thread that forked.
bool g_inForkedChild = false;

// Worker threads that wait for one batch of bands at a time. They start
// with the first batch that needs them and end together once none has come
// for a while, so a window that stays as it is holds none of them.
class BandWorkers {
public:
    static BandWorkers& Instance()
    {
        static BandWorkers workers;
        return workers;
    }

    unsigned Count() const { return count_; }

    // The rows are cut into more bands than there are threads, and each
    // thread, the caller among them, takes the next band left until none
    // is: a worker that is slow to wake (the machine busy with other work)
    // then leaves its share to the others instead of holding up the loop.
    void Run(int rows, const std::function<void(int, int)>& work)
    {
        const Batch batch{&work, rows, std::min(rows, static_cast<int>((Count() + 1) * kBandsPerThread))};
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (retiring_) {
                // The last batch was long ago and the workers are ending:
                // wait for them, then start a new set.
                lock.unlock();
                JoinAll();
                lock.lock();
                retiring_ = false;
            }
            if (threads_.empty())
                Start();
            batch_ = batch;
            nextBand_.store(0, std::memory_order_relaxed);
            ++generation_;
        }
        wake_.notify_all();
        TakeBands(batch);
        std::unique_lock<std::mutex> lock(mutex_);
        // Every band is taken: what is left is the bands that woken workers
        // are still on. A worker that wakes from now on finds no batch.
        done_.wait(lock, [this] { return working_ == 0; });
        batch_ = Batch{};
    }

private:
    BandWorkers()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        count_ = std::min(kMostWorkers, cores > 1 ? cores - 1 : 0u);
        pthread_atfork(nullptr, nullptr, [] { g_inForkedChild = true; });
    }

    ~BandWorkers()
    {
        // A forked child that ends through exit() has the threads' records
        // but not the threads: there is nothing to wait for.
        if (g_inForkedChild) {
            for (std::thread& thread : threads_)
                thread.detach();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        JoinAll();
    }

    // With the mutex held, before the caller sets the batch the new workers
    // are started for: they count every batch after `generation_` as new.
    void Start()
    {
        for (unsigned i = 0; i < count_; ++i)
            threads_.emplace_back([this, seen = generation_] { Serve(seen); });
    }

    void JoinAll()
    {
        for (std::thread& thread : threads_)
            thread.join();
        threads_.clear();
    }

    void Serve(unsigned long long seen)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            const bool woken = wake_.wait_for(lock, kIdleLifetime,
                                              [&] { return stopping_ || retiring_ || generation_ != seen; });
            if (!woken) {
                // No batch for a while: every worker ends, and the next
                // batch starts a new set.
                retiring_ = true;
                wake_.notify_all();
                return;
            }
            if (stopping_ || retiring_)
                return;
            seen = generation_;
            if (!batch_.work)
                continue;
            const Batch batch = batch_;
            ++working_;
            lock.unlock();
            TakeBands(batch);
            lock.lock();
            --working_;
            if (working_ == 0)
                done_.notify_one();
        }
    }

    // One loop's rows and work, as handed to the workers.
    struct Batch {
        const std::function<void(int, int)>* work = nullptr;
        int rows = 0;
        int bands = 0;
    };

    // Works through the bands of `batch` not yet taken. The batch stays
    // current until every thread that joined it has come back.
    void TakeBands(const Batch& batch)
    {
        for (;;) {
            const int band = nextBand_.fetch_add(1, std::memory_order_relaxed);
            if (band >= batch.bands)
                return;
            const auto bandStart = [&batch](int b) { return static_cast<int>(batch.rows * 1LL * b / batch.bands); };
            (*batch.work)(bandStart(band), bandStart(band + 1));
        }
    }

    unsigned count_ = 0;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // The loop running now, if any, and the next of its bands to take.
    Batch batch_;
    std::atomic<int> nextBand_{0};
    // Workers on the current batch.
    unsigned working_ = 0;
    unsigned long long generation_ = 0;
    bool retiring_ = false;
    bool stopping_ = false;
};

}  // namespace

unsigned RowBandWorkerCount() { return BandWorkers::Instance().Count(); }

void ForEachRowBand(int rows, std::size_t bytes, const std::function<void(int firstRow, int endRow)>& work)
{
    if (rows <= 0)
        return;
    if (bytes < kSmallestSplitRowLoop || rows < 64) {
        work(0, rows);
        return;
    }
    if (g_inForkedChild) {
        work(0, rows);
        return;
    }
    BandWorkers& workers = BandWorkers::Instance();
    if (workers.Count() == 0) {
        work(0, rows);
        return;
    }
    workers.Run(rows, work);
}

}  // namespace platform::gdi
