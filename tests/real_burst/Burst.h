// One seeded burst of random real input against the program, started again
// whenever it quits normally (File › Exit, closing its window). A fault is a
// death by a signal, an end with a non-zero status, a sanitizer's report, a
// main window that never shows, and a program that stops answering: no
// answer to _NET_WM_PING from its user-interface thread within the hang
// limit, or a process that lives on that long after its last window went.
#pragma once

#include <sys/types.h>

#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/real_burst/BurstSettings.h"
#include "tests/real_burst/ConfinedProgram.h"
#include "tests/real_burst/Desktop.h"
#include "tests/real_burst/Scratch.h"

namespace burst {

struct Fault {
    std::string what;
    int step = 0;
    double seconds = 0;   // into the burst
    std::string details;  // backtrace, sanitizer report, the program's last output
    std::vector<std::string> lastActions;
    std::string artifacts;  // the folder with its screenshot and logs
};

struct BurstReport {
    std::vector<Fault> faults;
    int steps = 0;
    int starts = 0;
    int normalQuits = 0;
    long slowestAnswerMs = 0;   // the longest a ping waited for its answer
    int slowestAnswerStep = 0;  // after which action
};

class Burst {
public:
    // `users`: who the program runs as, taking turns from one start to the
    // next (names as confine.sh takes them).
    Burst(const BurstSettings& settings, Desktop& desktop, const Scratch& scratch, std::vector<std::string> users,
          std::string printServer);
    BurstReport Run();

private:
    // Starts the program and waits for its main window: a fault, or nothing
    // when it shows.
    std::optional<Fault> Start();
    // The program's state after a step: a fault, or nothing when all is well
    // (a normal quit starts it again).
    std::optional<Fault> Check();
    std::optional<Fault> Ended(const ProgramEnd& end);
    std::optional<Fault> Hung(const std::string& what);
    Fault MakeFault(const std::string& what, std::string details);
    void Note(const std::string& line);
    double Elapsed() const;
    std::string ProgramLog() const;

    const BurstSettings& settings_;
    Desktop& desktop_;
    const Scratch& scratch_;
    std::vector<std::string> users_;
    std::string printServer_;
    std::unique_ptr<ConfinedProgram> program_;
    int step_ = 0;
    int starts_ = 0;
    int normalQuits_ = 0;
    long slowestAnswerMs_ = 0;
    int slowestAnswerStep_ = 0;
    std::chrono::steady_clock::time_point begun_;
    std::deque<std::string> recent_;
    std::ofstream log_;
    std::string artifacts_;
};

// Runs `program --version` confined as `user`: true when it could.
bool ConfinementWorks(const Scratch& scratch, const std::string& user, const std::string& program, std::string& said);

// The seed and how to replay it, for a failure's message.
std::string ReplayCommand(const BurstSettings& settings);

}  // namespace burst
