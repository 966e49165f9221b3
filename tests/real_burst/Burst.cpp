/*
 * Drives a real program on a desktop with random input and gathers the faults it shows. Run goes
 * round until the time is up: with no program it calls Start, otherwise Check, and only a round
 * that finds the program well sends an action. Start and Check return a fault or nothing, and pass
 * an ended program to Ended and a silent one to Hung, which build their reports with MakeFault.
 * The members share program_, which is empty between two runs of the program, and starts_, which
 * numbers the logs and fault files.
 */
#include "tests/real_burst/Burst.h"

#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <QString>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <thread>

#include "tests/real_burst/BurstActions.h"
#include "tests/real_burst/BurstInput.h"
#include "tests/real_burst/Diagnostics.h"
#include "tests/real_burst/Scene.h"
#include "tests/real_burst/StepRandom.h"
#include "tests/support/RealInput.h"

namespace burst {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Older lines drop out of memory but stay in actions.log. These are the ones copied into a fault.
constexpr int kRecentActions = 30;
// Every so many actions the screen is kept, so that a fault shows what was
// on it shortly before (after a crash the program's windows are gone).
constexpr int kActionsPerScreenshot = 15;

// The abbreviation comes without its SIG prefix, so signal 11 on Linux reads "SIGSEGV
// (Segmentation fault)". A signal without an abbreviation is shown by its number.
std::string SignalName(int signal)
{
    const char* abbreviation = sigabbrev_np(signal);
    const char* description = strsignal(signal);
    return std::string("SIG") + (abbreviation ? abbreviation : std::to_string(signal)) + " (" +
           (description ? description : "?") + ")";
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The folder is named after the seed, as in "/seed-7", and emptied first, so a second burst with
// the same seed replaces what the first one left.
Burst::Burst(const BurstSettings& settings, Desktop& desktop, const Scratch& scratch, std::vector<std::string> users,
             std::string printServer)
    : settings_(settings), desktop_(desktop), scratch_(scratch), users_(std::move(users)),
      printServer_(std::move(printServer))
{
    artifacts_ = settings.artifacts + "/seed-" + std::to_string(settings.seed);
    std::error_code ignored;
    fs::remove_all(artifacts_, ignored);
    fs::create_directories(artifacts_, ignored);
    log_.open(artifacts_ + "/actions.log");
}

double Burst::Elapsed() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun_).count();
}

// Each start has a log of its own: the third writes quelmar-3.log. The name follows starts_, so it
// means the latest program until the next Start.
std::string Burst::ProgramLog() const { return scratch_.Logs() + "/quelmar-" + std::to_string(starts_) + ".log"; }

// std::endl flushes every line, so the log is complete up to the last action even if the test
// process itself dies. An entry looks like "  12.34s #57 ...".
void Burst::Note(const std::string& line)
{
    std::ostringstream entry;
    entry << std::fixed << std::setprecision(2) << std::setw(7) << Elapsed() << "s #" << step_ << " " << line;
    log_ << entry.str() << std::endl;
    recent_.push_back(entry.str());
    if (recent_.size() > kRecentActions)
        recent_.pop_front();
}

BurstReport Burst::Run()
{
    BurstReport report;
    // Elapsed() counts from here, so this must be set before the first Note.
    begun_ = std::chrono::steady_clock::now();
    std::string users;
    for (const auto& user : users_)
        users += (users.empty() ? "" : " and ") + (user == "-" ? std::string("ourselves") : user);
    Note("seed " + std::to_string(settings_.seed) + ", " + std::to_string(settings_.seconds) + " s, hang limit " +
         std::to_string(settings_.hangSeconds) + " s, program " + settings_.program + " as " + users +
         " in turn, printing to " + printServer_);
    const auto deadline = begun_ + seconds(settings_.seconds);
    // The text is noted before the fault is moved away. Dropping the program makes the next round
    // start a new one when the burst keeps going.
    auto record = [&](Fault fault) {
        Note("FAULT: " + fault.what);
        report.faults.push_back(std::move(fault));
        program_.reset();
    };
    while (std::chrono::steady_clock::now() < deadline) {
        std::optional<Fault> fault = program_ ? Check() : Start();
        if (fault) {
            record(std::move(*fault));
            if (!settings_.keepGoing)
                break;
            continue;
        }
        // Check also returns no fault when the program quit normally, and program_ is then empty.
        // The next round starts it again.
        if (!program_)
            continue;
        ++step_;
        // A new generator for each step, made from the seed and the step number: how many numbers
        // one action draws does not shift those of the next.
        StepRandom random(settings_.seed, static_cast<std::uint64_t>(step_));
        const Scene scene = Scene::Of(desktop_, program_->Pid());
        Note(SendRandomAction(desktop_, scene, random));
        if (step_ % kActionsPerScreenshot == 0)
            real_input::Screenshot(QString::fromStdString(artifacts_ + "/recent.png"));
        std::this_thread::sleep_for(milliseconds(random.Between(20, 250)));
    }

    // The end: a program still running is closed as a person would, so that
    // what it does on quitting (and the leak check then) is checked too.
    if (program_) {
        if (auto fault = Check()) {
            record(std::move(*fault));
        } else if (program_) {
            // The Escapes come first to leave open menus or dialogs, which could keep Alt+F4 from
            // reaching the main window. The scene is read anew for each key because the one before
            // may have closed a window.
            for (const char* key : {"Escape", "Escape", "Escape", "alt+F4"}) {
                Scene scene = Scene::Of(desktop_, program_->Pid());
                if (const ManagedWindow* top = scene.Top(); top && !scene.focused) {
                    desktop_.Activate(top->id);
                    std::this_thread::sleep_for(milliseconds(200));
                    scene = Scene::Of(desktop_, program_->Pid());
                }
                // Without a focused window the key is left out, as it could land outside the
                // program.
                if (scene.focused)
                    Key(key);
                std::this_thread::sleep_for(milliseconds(300));
            }
            Note("the burst is over: Escape, Escape, Escape, Alt+F4");
            // No value means the time ran out. That is noted but is no fault here, since a dialog
            // may rightly be waiting for an answer.
            if (auto end = program_->WaitFor(seconds(settings_.hangSeconds))) {
                if (auto fault = Ended(*end))
                    record(std::move(*fault));
            } else {
                Note("still running after closing it (a dialog may have held it): ended");
            }
        }
    }
    program_.reset();
    report.steps = step_;
    report.starts = starts_;
    report.normalQuits = normalQuits_;
    report.slowestAnswerMs = slowestAnswerMs_;
    report.slowestAnswerStep = slowestAnswerStep_;
    return report;
}

std::optional<Fault> Burst::Start()
{
    // Counted before anything else, because the log name and the choice of user depend on it. With
    // two users, starts 1 and 3 take the first and start 2 the second. The list of users must not
    // be empty.
    ++starts_;
    const std::string& user = users_[static_cast<std::size_t>(starts_ - 1) % users_.size()];
    program_ = std::make_unique<ConfinedProgram>(scratch_, user, printServer_, settings_.program,
                                                 std::vector<std::string>{}, ProgramLog());
    if (!program_->Started())
        return MakeFault("the program could not be started", {});
    Note("start " + std::to_string(starts_) + ": pid " + std::to_string(program_->Pid()) + " as " +
         (user == "-" ? std::string("ourselves") : user));
    const auto deadline = std::chrono::steady_clock::now() + seconds(settings_.startSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto end = program_->Poll()) {
            if (end->signalled || end->code != 0)
                return Ended(*end);
            // Status 0 is a fault this early. Ended would count it as a normal quit, so it is not
            // asked.
            return MakeFault("quit with status 0 before its window showed", {});
        }
        if (Scene::Of(desktop_, program_->Pid()).Main())
            return std::nullopt;
        std::this_thread::sleep_for(milliseconds(50));
    }
    return Hung("no main window within " + std::to_string(settings_.startSeconds) + " s of its start");
}

// Looks for an ended process first, then for missing windows, then for an answer. An empty result
// means either that the program is well or that it quit normally, so callers must look at program_
// afterwards.
std::optional<Fault> Burst::Check()
{
    if (!program_)
        return MakeFault("the program could not be started", {});
    if (auto end = program_->Poll())
        return Ended(*end);
    const pid_t pid = program_->Pid();
    const auto windows = desktop_.WindowsOf(pid);
    if (windows.empty()) {
        // Quitting: its windows go first, the process must follow soon.
        if (auto end = program_->WaitFor(seconds(settings_.hangSeconds)))
            return Ended(*end);
        return Hung("its windows are gone but the process has not ended within " +
                    std::to_string(settings_.hangSeconds) + " s");
    }
    const Scene scene = Scene::Of(desktop_, pid);
    // The main window may be out of sight; then the last of the program's windows, of which there
    // is at least one here, is asked instead.
    const WindowId target = scene.Main() ? scene.Main()->id : windows.back().id;
    const auto asked = std::chrono::steady_clock::now();
    const bool answered = desktop_.Ping(target, seconds(settings_.hangSeconds));
    const long waited = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - asked).count();
    if (answered && waited > slowestAnswerMs_) {
        slowestAnswerMs_ = waited;
        slowestAnswerStep_ = step_;
    }
    if (!answered) {
        // The program may have ended while the answer was awaited. That is reported as an end, not
        // as a hang.
        if (auto end = program_->Poll())
            return Ended(*end);
        return Hung("stopped answering: no answer to _NET_WM_PING within " + std::to_string(settings_.hangSeconds) +
                    " s");
    }
    if (scene.windows.empty()) {
        // Minimised, or moved out of sight: a person would bring it back.
        desktop_.Activate(windows.back().id);
        Note("no window of the program on the screen: brought one forward");
    }
    if (!desktop_.WindowManagerRuns())
        return MakeFault("the window manager is gone (the burst's input must never reach it)", {});
    return std::nullopt;
}

// The order decides what a fault is called. A signal comes first, with any sanitizer report put
// before the backtrace; then a sanitizer report, which counts even with status 0; then the status
// itself. Only a normal quit empties program_ here; after a fault, Run does it.
std::optional<Fault> Burst::Ended(const ProgramEnd& end)
{
    const std::string report = SanitizerReport(ProgramLog());
    if (end.signalled) {
        std::string details = BacktraceOfCore(settings_.program, scratch_.Root());
        if (!report.empty())
            details = report + "\n" + details;
        return MakeFault("died by signal " + SignalName(end.code), details);
    }
    if (!report.empty())
        return MakeFault("a sanitizer reported a fault (status " + std::to_string(end.code) + ")", report);
    if (end.code == kCannotConfine)
        return MakeFault("the program could not be confined to the scratch folder", {});
    if (end.code != 0)
        return MakeFault("ended with status " + std::to_string(end.code), {});
    ++normalQuits_;
    Note("quit normally (status 0)");
    program_.reset();
    return std::nullopt;
}

std::optional<Fault> Burst::Hung(const std::string& what)
{
    // The screen as the hung program left it, before it is ended.
    real_input::Screenshot(QString::fromStdString(artifacts_ + "/fault-" + std::to_string(starts_) + ".png"));
    // The backtrace needs the process alive, so it is taken before Kill.
    std::string details = BacktraceOfRunning(program_->Pid());
    program_->Kill();
    return MakeFault(what, details);
}

// Also writes the evidence to the artifacts folder under the number of the start, as in
// fault-2.txt, so it must run before the next Start changes that number.
Fault Burst::MakeFault(const std::string& what, std::string details)
{
    Fault fault;
    fault.what = what;
    fault.step = step_;
    fault.seconds = Elapsed();
    fault.lastActions.assign(recent_.begin(), recent_.end());
    const std::string tail = Tail(ProgramLog(), 25);
    if (!tail.empty())
        details += "\n--- the program's last output ---\n" + tail;
    fault.details = details;
    const std::string stem = artifacts_ + "/fault-" + std::to_string(starts_);
    std::error_code ignored;
    // Hung has already taken this picture. Another one now would show the screen after the program
    // was killed.
    if (!fs::exists(stem + ".png", ignored))
        real_input::Screenshot(QString::fromStdString(stem + ".png"));
    // Before the first kept screenshot there is nothing to copy. The error is ignored and the
    // fault simply has no earlier picture.
    fs::copy_file(artifacts_ + "/recent.png", stem + "-before.png", fs::copy_options::overwrite_existing, ignored);
    std::ofstream(stem + ".txt") << what << "\n\n" << details;
    fs::copy_file(ProgramLog(), stem + "-quelmar.log", fs::copy_options::overwrite_existing, ignored);
    fault.artifacts = artifacts_;
    return fault;
}

// Runs the program once with --version under the same confinement as the burst. It succeeds if the
// program ends in time, not by a signal, and its log holds "quelmar ". The output is handed back
// in said either way, so a caller can show why it failed.
bool ConfinementWorks(const Scratch& scratch, const std::string& user, const std::string& program, std::string& said)
{
    const std::string log = scratch.Logs() + "/confinement-" + (user == "-" ? std::string("self") : user) + ".log";
    ConfinedProgram check(scratch, user, scratch.Root() + "/no-print-server", program, {"--version"}, log);
    const auto end = check.WaitFor(seconds(120));
    said = ReadFile(log);
    return end && !end->signalled && said.find("quelmar ") != std::string::npos;
}

std::string ReplayCommand(const BurstSettings& settings)
{
    char self[4096] = {};
    // readlink adds no closing zero and returns -1 on failure, so the path is built from the
    // returned length, and a plain name stands in when there is none.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string test = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : "test_real_burst";
    return "QUELMAR_BURST_SEED=" + std::to_string(settings.seed) +
           " QUELMAR_BURST_SECONDS=" + std::to_string(settings.seconds) +
           " bash " QUELMAR_SOURCE_DIR "/tests/desktop/xvfb-wm-exec.sh " + test + " --gtest_filter='*RandomInput*'";
}

}  // namespace burst
