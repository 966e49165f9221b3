/*
 * Runs a watching thread beside a test. It sleeps on a condition variable until the destructor
 * sets the done flag or the limit passes. At the limit it queues a failure and the closing of
 * dialogs for the user-interface thread, then waits out the grace period, and ends the process if
 * the test is still not done.
 */
#include "tests/support/TestBound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "tests/support/ModalWatch.h"

namespace real_input {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The default limit of 120 s becomes 360 s here; the grace period is not scaled.
constexpr int kSlowdown = 3;
#else
constexpr int kSlowdown = 1;
#endif

// Evaluated in the constructor's thread, as the watcher's captures are made, so it names the test
// that made the bound.
std::string CurrentTest()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("a test");
}

// The titles of the windows the X server shows, child programs' included:
// read without Qt, whose thread may be the one that stopped.
std::string ServerWindows()
{
    // The timeout keeps a server that does not answer from holding up the end of the process.
    FILE* search = ::popen("timeout 5 xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null", "r");
    if (!search)
        return "unknown";
    std::string titles;
    char line[512];
    while (std::fgets(line, sizeof line, search)) {
        std::string title(line);
        while (!title.empty() && (title.back() == '\n' || title.back() == '\r'))
            title.pop_back();
        titles += (titles.empty() ? "\"" : ", \"") + title + "\"";
    }
    ::pclose(search);
    return titles.empty() ? std::string("none") : titles;
}

}  // namespace

// Held by shared pointer: the queued call may run after the TestBound is gone and still needs the
// mutex and the flag.
struct TestBound::State {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    // Set in the user-interface thread once it has failed the test.
    bool failed = false;
    std::string shown;
};

TestBound::TestBound(std::chrono::seconds plainLimit) : state_(std::make_shared<State>())
{
    watch_ = std::thread([state = state_, limit = plainLimit * kSlowdown, test = CurrentTest()] {
        std::unique_lock lock(state->mutex);
        if (state->ended.wait_for(lock, limit, [&state] { return state->done; }))
            return;
        // Released so that the queued call and the destructor can take the mutex.
        lock.unlock();
        // Failed where the windows are, in the user-interface thread, as soon
        // as it turns again: the test's next wait, or a modal window's loop.
        QMetaObject::invokeMethod(
            qApp,
            [state, limit, test] {
                const std::lock_guard inside(state->mutex);
                // The test may have ended while this call was queued; a failure added now would
                // count against whichever test runs next.
                if (state->done)
                    return;
                state->failed = true;
                state->shown = ShownWindows();
                ADD_FAILURE() << test << " has run past its bound of " << limit.count()
                              << " s; the windows open: " << state->shown << "; closing its dialogs";
                for (QWidget* window : ModalWindows())
                    CloseModal(window);
            },
            Qt::QueuedConnection);
        lock.lock();
        if (state->ended.wait_for(lock, kGrace, [&state] { return state->done; }))
            return;
        const std::string inside = state->failed ? "the windows open were " + state->shown
                                                 : std::string("its user-interface thread has not turned since");
        lock.unlock();
        const std::string server = ServerWindows();
        std::fprintf(stderr,
                     "%s has run past its bound of %lld s and did not end %lld s after that: %s; the X server "
                     "shows %s. Ending the test program.\n",
                     test.c_str(), static_cast<long long>(limit.count()), static_cast<long long>(kGrace.count()),
                     inside.c_str(), server.c_str());
        std::fflush(stderr);
        // Skips destructors and exit handlers, which could wait on the stuck thread; hence the
        // flush by hand before it.
        std::_Exit(1);
    });
}

TestBound::~TestBound()
{
    {
        const std::lock_guard lock(state_->mutex);
        // Set under the mutex, so that the watcher cannot miss it between testing the flag and
        // going to sleep.
        state_->done = true;
    }
    state_->ended.notify_one();
    watch_.join();
}

}  // namespace real_input
