// A seeded burst of random real input against build/quelmar, run as a child
// process on a desktop of its own (Xvfb with openbox): clicks, drags from the
// bars and the view, keys and accelerators, menus, and whatever dialogs open,
// answered at random too. The program must never die by a signal, end with a
// non-zero status, draw a sanitizer's report, or stop answering; when it
// quits normally it is started again.
//
// "Answering" is the window manager's own test of a hung window: a
// _NET_WM_PING sent to the main window comes back only once the program's
// user-interface thread has handled it. A modal dialog's loop answers; a
// thread blocked in a system call, a deadlock or an endless loop does not.
//
// The program cannot reach anything outside its scratch folder, whatever the
// random input tells it: it runs in a mount namespace where every mount but
// that folder is read-only and /dev holds only null, zero, full, random,
// urandom and tty, with its home, settings, working folder (where its file
// dialogs start), temporary files and a private print server's output all in
// that folder, and with no session bus. When the burst runs as root, the
// program runs as nobody and as root by turns (some folders, /proc among
// them, hold files only root can open). Keys go only to the program's own
// windows and never one the window manager takes (but Alt+F4).
//
// Run by ctest as real_burst.desktop. Settings, from the environment:
//   QUELMAR_BURST_SEED=N          replay the burst of seed N (else a new seed, printed)
//   QUELMAR_BURST_SECONDS=N       how long the input goes on (default: the build's, 150)
//   QUELMAR_BURST_HANG_SECONDS=N  unanswered this long counts as a hang (10; 30 with sanitizers)
//   QUELMAR_BURST_START_SECONDS=N time for the main window to show (three hang limits)
//   QUELMAR_BURST_KEEP_GOING=1    after a fault, start again and go on: find several in one run
//   QUELMAR_BURST_USER=NAME|-     run the program as NAME only, or "-" as ourselves only
//   QUELMAR_BURST_PRINT_SERVER=0  no private CUPS queue, only the PDF-file printer
//   QUELMAR_BURST_PROGRAM=PATH    another quelmar executable
//   QUELMAR_BURST_ARTIFACTS=DIR   where logs and screenshots go (build/real_burst/seed-N/)
//
// Replaying a failure (its message prints this line with its own seed):
//   QUELMAR_BURST_SEED=N QUELMAR_BURST_SECONDS=150 bash tests/desktop/xvfb-wm-exec.sh
//       build/tests/test_real_burst --gtest_filter='*RandomInput*'
// (one command line).
// The same seed makes the same choices in the same states (with the same
// build: the seed fixes the draws, the compiler their order); a replay may part
// from the first run where timing changed what was on the screen, so the
// failure also lists its last actions, and build/real_burst/seed-N/ keeps
// every action, the program's output, a screenshot and a backtrace.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <thread>

#include "tests/real_burst/Burst.h"
#include "tests/real_burst/BurstSettings.h"
#include "tests/real_burst/ConfinedProgram.h"
#include "tests/real_burst/Desktop.h"
#include "tests/real_burst/Diagnostics.h"
#include "tests/real_burst/PrintServer.h"
#include "tests/real_burst/Scene.h"
#include "tests/real_burst/Scratch.h"

namespace burst {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The desktop, the scratch folder and the user the program runs as.
class RealBurst : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings_ = SettingsFromEnvironment();
        desktop_ = Desktop::Open();
        ASSERT_NE(desktop_, nullptr) << "no X display to run on";
        ASSERT_TRUE(desktop_->WindowManagerRuns()) << "no window manager manages the screen";

        // As root the program runs in turn as nobody (an ordinary user's
        // case) and as root (what only root can open); a chosen user alone.
        const bool root = ::geteuid() == 0;
        if (!settings_.user.empty())
            users_ = {settings_.user};
        else
            users_ = root ? std::vector<std::string>{"nobody", "-"} : std::vector<std::string>{"-"};
        scratch_ = std::make_unique<Scratch>(users_.front() == "-" ? std::string() : users_.front());
        ASSERT_TRUE(scratch_->Ready()) << "no scratch folder for the program";
        for (auto user = users_.begin(); user != users_.end();) {
            std::string said;
            if (ConfinementWorks(*scratch_, *user, settings_.program, said)) {
                ++user;
                continue;
            }
            // Root's build may lie where nobody can read it.
            std::cout << "the program cannot run confined as " << (*user == "-" ? "ourselves" : *user) << ": " << said
                      << "\n";
            user = users_.erase(user);
        }
        ASSERT_FALSE(users_.empty()) << "the program cannot be run confined to its scratch folder";
    }

    BurstSettings settings_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Scratch> scratch_;
    std::vector<std::string> users_;  // who the program runs as, in turn
};

// The check that the burst relies on for "never stops answering" must see a
// program that stops: one stopped by SIGSTOP answers no ping, and answers
// again once it goes on.
TEST_F(RealBurst, APausedProgramIsSeenNotToAnswer)
{
    ConfinedProgram program(*scratch_, users_.front(), scratch_->Root() + "/no-print-server", settings_.program, {},
                            scratch_->Logs() + "/paused.log");
    ASSERT_TRUE(program.Started());
    const ManagedWindow* main = nullptr;
    Scene scene;
    const auto deadline = std::chrono::steady_clock::now() + seconds(settings_.startSeconds);
    while (!main && std::chrono::steady_clock::now() < deadline && !program.Poll()) {
        std::this_thread::sleep_for(milliseconds(50));
        scene = Scene::Of(*desktop_, program.Pid());
        main = scene.Main();
    }
    ASSERT_NE(main, nullptr) << "no main window; the program said:\n" << Tail(scratch_->Logs() + "/paused.log", 20);
    EXPECT_TRUE(desktop_->Ping(main->id, seconds(settings_.hangSeconds)));

    ASSERT_EQ(::kill(program.Pid(), SIGSTOP), 0);
    EXPECT_FALSE(desktop_->Ping(main->id, seconds(2)));
    ASSERT_EQ(::kill(program.Pid(), SIGCONT), 0);
    EXPECT_TRUE(desktop_->Ping(main->id, seconds(settings_.hangSeconds)));
    EXPECT_FALSE(program.Poll().has_value());
}

TEST_F(RealBurst, RandomInputNeitherKillsNorHangsTheProgram)
{
    std::cout << "burst seed " << settings_.seed << (settings_.seedGiven ? " (given)" : " (new)") << ", "
              << settings_.seconds << " s; replay: " << ReplayCommand(settings_) << std::endl;
    PrintServer printServer(scratch_->Printing(), settings_.printServer);
    if (!printServer.Runs())
        std::cout << "no private print queue (" << printServer.Absence() << "): the PDF-file printer only\n";

    Burst burst(settings_, *desktop_, *scratch_, users_, printServer.Address());
    const BurstReport report = burst.Run();
    std::cout << report.steps << " actions, " << report.starts << " starts, " << report.normalQuits << " normal quits, "
              << report.faults.size() << " faults; slowest answer " << report.slowestAnswerMs << " ms (after action "
              << report.slowestAnswerStep << "); the program wrote " << scratch_->Inventory() << "\n";

    for (const Fault& fault : report.faults) {
        std::string recent;
        for (const auto& action : fault.lastActions)
            recent += "    " + action + "\n";
        ADD_FAILURE() << "burst fault (seed " << settings_.seed << "): " << fault.what << "\n  at action " << fault.step
                      << ", " << static_cast<int>(fault.seconds)
                      << " s into the burst\n  replay: " << ReplayCommand(settings_)
                      << "\n  logs, screenshot: " << fault.artifacts << "\n  last actions:\n"
                      << recent << "  details:\n"
                      << Head(fault.details, 80);
    }
    EXPECT_GT(report.steps, 0) << "the burst sent no input";
}

}  // namespace
}  // namespace burst
