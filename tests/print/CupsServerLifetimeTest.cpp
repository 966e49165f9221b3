// A private CUPS server does not outlive the process that started it: when
// that process is killed (a test stopped on its timeout), never saying stop,
// and its scratch folders, the server's among them, are removed as well,
// the server is stopped all the same and the backend's settings it left in
// /etc/cups are gone.
#include <gtest/gtest.h>

#include <signal.h>

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "tests/support/Scratch.h"
#include "tests/support/Unavailable.h"

namespace print_test {
namespace {

constexpr char kScript[] = QUELMAR_SOURCE_DIR "/scripts/cups-test-server.sh";
constexpr int kStartMilliseconds = 60000;
constexpr int kCannotRun = 77;
constexpr auto kStopBound = std::chrono::seconds(15);

// Whether process `pid` runs; one killed but not yet reaped does not.
bool Running(const std::string& pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const std::size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] != 'Z';
}

std::string FirstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

template <typename Condition> bool WithinBound(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kStopBound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

TEST(CupsServerLifetime, EndsWithItsKilledOwnerAndItsFolderGone)
{
    const quelmar_test::ScratchFolder folder;
    const std::string dir = folder / "server";
    // The owner starts the server, naming itself, and then waits as a test
    // would, until it is killed.
    QProcess owner;
    owner.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("bash \"$0\" start \"$1\" Lifetime $$ && exec sleep 600"),
                 QString::fromUtf8(kScript), QString::fromStdString(dir)});
    ASSERT_TRUE(owner.waitForStarted());
    QByteArray said;
    while (!said.contains('\n') && owner.state() == QProcess::Running && owner.waitForReadyRead(kStartMilliseconds))
        said += owner.readAllStandardOutput();
    if (!said.startsWith("CUPS_SERVER=")) {
        owner.waitForFinished(kStartMilliseconds);
        const std::string errors = owner.readAllStandardError().toStdString();
        if (owner.exitCode() == kCannotRun)
            SKIP_OR_FAIL_IN_CI("no private CUPS server here: " + errors);
        FAIL() << "the server did not start: " << errors;
    }
    const std::string cupsd = FirstLine(dir + "/cupsd.pid");
    const std::string settings = "/etc/cups/cups-pdf-" + FirstLine(dir + "/cups-pdf-instance") + ".conf";
    ASSERT_TRUE(Running(cupsd));
    ASSERT_TRUE(std::filesystem::exists(settings));

    // The folder goes first, as the owner's scratch folders may go before
    // the watcher sees the owner gone; a watcher that looked for the server
    // in its folder would find none to stop.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    owner.kill();
    ASSERT_TRUE(owner.waitForFinished());
    EXPECT_TRUE(WithinBound([&] { return !Running(cupsd); })) << "cupsd " << cupsd << " outlived its owner";
    EXPECT_TRUE(WithinBound([&] { return !std::filesystem::exists(settings); })) << settings << " was left behind";
    // Whatever the outcome, nothing of this test's stays behind.
    ::kill(std::stoi(cupsd), SIGKILL);
    std::filesystem::remove(settings, ignored);
}

}  // namespace
}  // namespace print_test
