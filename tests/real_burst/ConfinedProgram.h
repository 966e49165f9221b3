// The program under test as a child process, confined to the scratch folder
// (confine.sh beside this file: every mount read-only but the scratch folder,
// a /dev with only the harmless nodes, and root may become an ordinary user)
// and with its home, settings, print server and working folder all in the
// scratch folder, so that nothing it is told to do reaches a file outside it
// or another desktop's services.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/real_burst/Scratch.h"

namespace burst {

// How the child ended.
struct ProgramEnd {
    bool signalled = false;  // true: `code` is the signal that ended it
    int code = 0;            // its exit status, or its signal
};

// Exit status of confine.sh when the program could not be confined.
inline constexpr int kCannotConfine = 125;

class ConfinedProgram {
public:
    // Starts `program` with `arguments`, as `user` (a user name; "-" for
    // whoever we are), with stdout and stderr going to `log`. `printServer`
    // is the CUPS_SERVER it may print to.
    ConfinedProgram(const Scratch& scratch, const std::string& user, const std::string& printServer,
                    const std::string& program, const std::vector<std::string>& arguments, const std::string& log);
    // Ends it (and anything it started) if it still runs.
    ~ConfinedProgram();
    ConfinedProgram(const ConfinedProgram&) = delete;
    ConfinedProgram& operator=(const ConfinedProgram&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // How it ended; nothing while it runs.
    std::optional<ProgramEnd> Poll();
    // Waits until it ends or the time is up.
    std::optional<ProgramEnd> WaitFor(std::chrono::milliseconds limit);
    void Kill();

private:
    pid_t pid_ = -1;
    std::optional<ProgramEnd> end_;
};

}  // namespace burst
