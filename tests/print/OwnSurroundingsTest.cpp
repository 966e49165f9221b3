// A test process started as a user's program would be, from a user's
// environment with a home whose lpoptions name a default printer, a print
// server, LPDEST and PRINTER, a language and Qt settings of the user's:
// none of it reaches the tests. The process reports what it sees from
// within (this program again, running the report below), and its
// surroundings are gone once it ends, even when it is killed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <chrono>
#include <cstdlib>
#include <cups/cups.h>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "tests/support/Scratch.h"

namespace print_test {
namespace {

// Set only for the process the tests below start: it reports and waits.
constexpr char kReportVariable[] = "QUELMAR_TEST_REPORT_SURROUNDINGS";
constexpr int kProcessMilliseconds = 30000;
constexpr auto kWatcherBound = std::chrono::seconds(10);

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

// What the process sees, one NAME=VALUE line each, then waits for its
// standard input to close, so that the test can also kill it.
TEST(OwnSurroundingsReport, WhatTheProcessSees)
{
    if (!std::getenv(kReportVariable))
        GTEST_SKIP() << "only run by the surroundings tests, as a process of its own";
    const char* defaultPrinter = cupsGetDefault();
    cups_dest_t* destinations = nullptr;
    const int count = cupsGetDests(&destinations);
    cupsFreeDests(count, destinations);
    const bool homeEmpty = std::filesystem::is_empty(Variable("HOME"));
    std::string report;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR", "TMPDIR", "CUPS_SERVER", "CUPS_SERVERROOT", "LPDEST", "PRINTER", "LANG",
                             "LC_ALL", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        report += std::string(name) + "=" + Variable(name) + "\n";
    report += std::string("default printer=") + (defaultPrinter ? defaultPrinter : "(none)") + "\n";
    report += "printers=" + std::to_string(count) + "\n";
    report += std::string("home empty=") + (homeEmpty ? "yes" : "no") + "\n";
    std::fputs(report.c_str(), stdout);
    std::fputs("end of report\n", stdout);
    std::fflush(stdout);
    char byte = 0;
    while (std::fread(&byte, 1, 1, stdin) == 1) {
    }
}

class OwnSurroundings : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(UserHome() + "/.cups");
        std::filesystem::create_directories(scratch_ / "user-tmp");
        std::filesystem::create_directories(scratch_ / "machine-cups");
        quelmar_test::WriteBytes(UserHome() + "/.cups/lpoptions", "Default PDF\n");
        quelmar_test::WriteBytes(UserHome() + "/.cups/client.conf", "ServerName /run/cups/cups.sock\n");
        quelmar_test::WriteBytes(scratch_ / "machine-cups/lpoptions", "Default PDF\n");
    }

    std::string UserHome() const { return scratch_ / "user"; }

    // Starts the report in a process of its own from a user's environment,
    // and reads what it says.
    std::map<std::string, std::string> Report()
    {
        QProcessEnvironment user = QProcessEnvironment::systemEnvironment();
        const auto set = [&user](const char* name, const std::string& value) {
            user.insert(QString::fromUtf8(name), QString::fromStdString(value));
        };
        set(kReportVariable, "1");
        set("HOME", UserHome());
        set("XDG_CONFIG_HOME", UserHome() + "/.config");
        set("XDG_RUNTIME_DIR", UserHome() + "/runtime");
        set("TMPDIR", scratch_ / "user-tmp");
        set("CUPS_SERVER", "/run/cups/cups.sock");
        set("CUPS_SERVERROOT", scratch_ / "machine-cups");
        set("LPDEST", "PDF");
        set("PRINTER", "PDF");
        set("LANG", "de_DE.UTF-8");
        set("LC_ALL", "de_DE.UTF-8");
        set("QT_SCALE_FACTOR", "2");
        set("QT_QPA_PLATFORM", "offscreen");
        set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + UserHome() + "/runtime/bus");
        process_.setProcessEnvironment(user);
        process_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=OwnSurroundingsReport.WhatTheProcessSees")});
        std::map<std::string, std::string> seen;
        if (!process_.waitForStarted(kProcessMilliseconds))
            return seen;
        QByteArray said;
        while (!said.contains("end of report\n") && process_.waitForReadyRead(kProcessMilliseconds))
            said += process_.readAllStandardOutput();
        for (const QByteArray& line : said.split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0)
                seen[line.left(equals).toStdString()] = line.mid(equals + 1).toStdString();
        }
        return seen;
    }

    // The process's own surroundings: the folder its home is in.
    static std::filesystem::path Root(const std::map<std::string, std::string>& seen)
    {
        return std::filesystem::path(seen.at("HOME")).parent_path();
    }

    static bool GoneWithin(const std::filesystem::path& path, std::chrono::seconds bound)
    {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (std::filesystem::exists(path)) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    void TearDown() override
    {
        process_.kill();
        process_.waitForFinished(kProcessMilliseconds);
    }

    quelmar_test::ScratchFolder scratch_;
    QProcess process_;
};

TEST_F(OwnSurroundings, NothingOfTheUsersOrTheMachinesPrintersReachesATest)
{
    const std::map<std::string, std::string> seen = Report();
    ASSERT_EQ(seen.count("HOME"), 1u) << "the process reported nothing";
    const std::filesystem::path root = Root(seen);
    EXPECT_NE(seen.at("HOME"), UserHome());
    EXPECT_EQ(seen.at("home empty"), "yes");
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                               "XDG_RUNTIME_DIR", "CUPS_SERVERROOT"}) {
        EXPECT_EQ(std::filesystem::path(seen.at(folder)).parent_path(), root) << folder << "=" << seen.at(folder);
    }
    // The one server it may ask is its own, where nothing listens.
    EXPECT_EQ(std::filesystem::path(seen.at("CUPS_SERVER")).parent_path().parent_path(), root);
    EXPECT_FALSE(std::filesystem::exists(seen.at("CUPS_SERVER")));
    EXPECT_EQ(seen.at("LPDEST"), "(unset)");
    EXPECT_EQ(seen.at("PRINTER"), "(unset)");
    EXPECT_EQ(seen.at("default printer"), "(none)");
    EXPECT_EQ(seen.at("printers"), "0");
    EXPECT_EQ(seen.at("LANG"), "C.UTF-8");
    EXPECT_EQ(seen.at("LC_ALL"), "(unset)");
    EXPECT_EQ(seen.at("QT_SCALE_FACTOR"), "(unset)");
    EXPECT_EQ(seen.at("QT_QPA_PLATFORM"), "offscreen");
    EXPECT_EQ(seen.at("DBUS_SESSION_BUS_ADDRESS").rfind("unix:path=" + root.string() + "/", 0), 0u)
        << seen.at("DBUS_SESSION_BUS_ADDRESS");

    process_.closeWriteChannel();
    ASSERT_TRUE(process_.waitForFinished(kProcessMilliseconds));
    EXPECT_EQ(process_.exitCode(), 0);
    EXPECT_FALSE(std::filesystem::exists(root)) << root << " outlived its process";
}

TEST_F(OwnSurroundings, GoEvenWhenTheProcessIsKilled)
{
    const std::map<std::string, std::string> seen = Report();
    ASSERT_EQ(seen.count("HOME"), 1u) << "the process reported nothing";
    const std::filesystem::path root = Root(seen);
    ASSERT_TRUE(std::filesystem::exists(root));
    process_.kill();
    ASSERT_TRUE(process_.waitForFinished(kProcessMilliseconds));
    EXPECT_TRUE(GoneWithin(root, kWatcherBound)) << root << " outlived its killed process";
}

}  // namespace
}  // namespace print_test
