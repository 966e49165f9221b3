// Ends the test process with a message when a piece of a test has not
// finished within its limit. The program under test runs in the test's own
// process: once its user-interface thread stops answering, nothing in the
// test could report it, and the suite would wait for ctest's own limit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace real_files {

class HangLimit {
public:
    HangLimit(std::string what, std::chrono::seconds limit)
        : watch_([this, what = std::move(what), limit] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "%s did not finish within %lld s: the program stopped answering.\n",
                               what.c_str(), static_cast<long long>(limit.count()));
                  std::_Exit(1);
              }
          })
    {
    }
    ~HangLimit()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        watch_.join();
    }
    HangLimit(const HangLimit&) = delete;
    HangLimit& operator=(const HangLimit&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

}  // namespace real_files
