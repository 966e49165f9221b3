// A bound on how long one test on a desktop may run. The program under test
// runs in the test's own process: a window nobody answers, or a
// user-interface thread that stops, would otherwise hold the suite until
// ctest's own limit, which says nothing of why. At the bound the test fails,
// naming the windows open then, and its dialogs are closed so that it can end;
// should it still not have ended a while later, the process ends with that
// message (and the windows the X server shows) and a non-zero status.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

namespace real_input {

class TestBound {
public:
    static constexpr std::chrono::seconds kDefault{120};
    // How long after the bound the test has to end before the process is ended.
    static constexpr std::chrono::seconds kGrace{15};

    // `limit` for a plain build; the sanitizers' build, several times slower,
    // gets three times as long.
    explicit TestBound(std::chrono::seconds limit = kDefault);
    ~TestBound();
    TestBound(const TestBound&) = delete;
    TestBound& operator=(const TestBound&) = delete;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread watch_;
};

}  // namespace real_input
