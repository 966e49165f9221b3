// Runs part of a test in a forked child and brings its outcome back through
// a pipe: for faults that need another user (root may read and write
// anywhere) or a limit that must not bind the test process itself.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace fault_test {

struct ChildResult {
    bool exited = false;  // false: the child died by a signal
    int status = -1;      // its exit status
    std::string report;   // what it wrote
};

// The child runs `body`, which returns its report, and exits with 0, or
// with 2 when the body says it could not set up its conditions.
inline ChildResult RunInChild(const std::function<std::string(bool& setUpFailed)>& body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0)
        return {};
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
        ::_exit(setUpFailed ? 2 : 0);
    }
    ::close(pipeEnds[1]);
    ChildResult result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        result.exited = true;
        result.status = WEXITSTATUS(status);
    }
    return result;
}

// Gives up root for the user nobody, group and all; false when that cannot
// be done.
inline bool BecomeNobody()
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0 && ::geteuid() != 0;
}

}  // namespace fault_test
