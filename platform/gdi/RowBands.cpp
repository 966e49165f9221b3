#include "platform/gdi/RowBands.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::gdi {

namespace {

constexpr unsigned kMostWorkers = 7;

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

    // Band 0 runs on the caller; bands 1..Count() on the workers.
    void Run(int rows, const std::function<void(int, int)>& work)
    {
        const unsigned bands = Count() + 1;
        const auto bandStart = [rows, bands](unsigned band) { return static_cast<int>(rows * 1LL * band / bands); };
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
            work_ = &work;
            bandStart_ = bandStart;
            pending_ = Count();
            ++generation_;
        }
        wake_.notify_all();
        work(bandStart(0), bandStart(1));
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
        work_ = nullptr;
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
            threads_.emplace_back([this, band = i + 1, seen = generation_] { Serve(band, seen); });
    }

    void JoinAll()
    {
        for (std::thread& thread : threads_)
            thread.join();
        threads_.clear();
    }

    void Serve(unsigned band, unsigned long long seen)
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
            const std::function<void(int, int)>* work = work_;
            const int first = bandStart_(band);
            const int end = bandStart_(band + 1);
            lock.unlock();
            (*work)(first, end);
            lock.lock();
            --pending_;
            if (pending_ == 0)
                done_.notify_one();
        }
    }

    unsigned count_ = 0;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int, int)>* work_ = nullptr;
    std::function<int(unsigned)> bandStart_;
    unsigned pending_ = 0;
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
