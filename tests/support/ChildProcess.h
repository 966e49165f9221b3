// Runs part of a test in a forked child and brings its outcome back through
// a pipe: for faults that need another user (root may read and write
// anywhere), a limit that must not bind the test process itself, or what a
// process made by fork must still do.
#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

namespace quelmar_test {

struct ChildResult {
    bool exited = false;  // false: the child died by a signal, hung, or never started
    int status = -1;      // its exit status
    int signal = 0;       // the signal that ended it
    bool hung = false;    // it was still running at the time limit, and was killed
    std::string report;   // what it wrote

    // The body said it could not set up its conditions.
    bool SetUpFailed() const { return exited && status == kSetUpFailedStatus; }

    static constexpr int kSetUpFailedStatus = 2;
};

// The child runs `body`, which returns its report, and exits with 0, or
// with ChildResult::kSetUpFailedStatus when the body says it could not set
// up its conditions. A child still running after `limit` is killed.
inline ChildResult RunInChild(const std::function<std::string(bool& setUpFailed)>& body,
                              std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        bool setUpFailed = false;
        const std::string report = body(setUpFailed);
        std::size_t written = 0;
        while (written < report.size()) {
            const ssize_t n = ::write(pipeEnds[1], report.data() + written, report.size() - written);
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        ::_exit(setUpFailed ? ChildResult::kSetUpFailedStatus : 0);
    }
    ::close(pipeEnds[1]);
    ChildResult result;
    // The pipe closes when the child ends; until then, read what it writes.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.hung = true;
            ::kill(child, SIGKILL);
            break;
        }
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) == child && !result.hung) {
        if (WIFEXITED(status)) {
            result.exited = true;
            result.status = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            result.signal = WTERMSIG(status);
        }
    }
    return result;
}

// Whether a child whose report is empty on success passed: it ended by
// itself, set up its conditions, and had nothing to report.
inline ::testing::AssertionResult ChildPassed(const ChildResult& result)
{
    if (result.hung)
        return ::testing::AssertionFailure() << "the child hung";
    if (result.signal != 0)
        return ::testing::AssertionFailure() << "the child ended by signal " << result.signal;
    if (!result.exited)
        return ::testing::AssertionFailure() << "the child could not be started";
    if (result.SetUpFailed())
        return ::testing::AssertionFailure() << "the child could not set up its conditions: " << result.report;
    if (result.status != 0 || !result.report.empty())
        return ::testing::AssertionFailure() << "the child exited with " << result.status << ": " << result.report;
    return ::testing::AssertionSuccess();
}

// Gives up root for the user nobody, group and all; false when that cannot
// be done.
inline bool BecomeNobody()
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0 &&
           ::geteuid() != 0;
}

}  // namespace quelmar_test
