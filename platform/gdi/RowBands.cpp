#include "platform/gdi/RowBands.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::gdi {

namespace {

constexpr unsigned kMostWorkers = 7;

// A child process made by fork has none of the parent's worker threads: its
// bands all run on the thread that forked.
bool g_inForkedChild = false;

// Worker threads that wait for one batch of bands at a time. They live as
// long as the process and end when it does.
class BandWorkers {
public:
    static BandWorkers& Instance()
    {
        static BandWorkers workers;
        return workers;
    }

    unsigned Count() const { return static_cast<unsigned>(threads_.size()); }

    // Band 0 runs on the caller; bands 1..Count() on the workers.
    void Run(int rows, const std::function<void(int, int)>& work)
    {
        const unsigned bands = Count() + 1;
        const auto bandStart = [rows, bands](unsigned band) { return static_cast<int>(rows * 1LL * band / bands); };
        {
            std::lock_guard<std::mutex> lock(mutex_);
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
        const unsigned count = std::min(kMostWorkers, cores > 1 ? cores - 1 : 0u);
        pthread_atfork(nullptr, nullptr, [] { g_inForkedChild = true; });
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this, band = i + 1] { Serve(band); });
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
        for (std::thread& thread : threads_)
            thread.join();
    }

    void Serve(unsigned band)
    {
        unsigned long long seen = 0;
        for (;;) {
            const std::function<void(int, int)>* work = nullptr;
            int first = 0;
            int end = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_)
                    return;
                seen = generation_;
                work = work_;
                first = bandStart_(band);
                end = bandStart_(band + 1);
            }
            (*work)(first, end);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                --pending_;
            }
            done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int, int)>* work_ = nullptr;
    std::function<int(unsigned)> bandStart_;
    unsigned pending_ = 0;
    unsigned long long generation_ = 0;
    bool stopping_ = false;
};

}  // namespace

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
