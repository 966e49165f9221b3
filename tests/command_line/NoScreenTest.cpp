// The program run from a script on a machine with no screen (Qt's offscreen
// platform): nobody can answer a window, so every command line ends by itself
// within seconds, with its message on the error stream and a status that
// says how it went. Each case runs the real executable as a child.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "tests/support/Scratch.h"

namespace command_line_test {
namespace {

// Far more than any of these needs; a run that reaches it is waiting for an
// answer that never comes.
constexpr int kHangMilliseconds = 30000;
constexpr const char* kNoPrintServer = "/nonexistent/quelmar-command-line-tests/cups.sock";

struct Ended {
    bool ended = false;  // by itself, with an exit status
    int status = -1;
    QString errors;
};

class NoScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile document(Path("picture.qlm"));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    }

    QString Path(const char* name) const { return QString::fromStdString(scratch_ / name); }

    Ended Start(const QStringList& arguments, const QString& printServer = QString::fromUtf8(kNoPrintServer))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("EGL_PLATFORM"), QStringLiteral("surfaceless"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        environment.insert(QStringLiteral("CUPS_SERVER"), printServer);
        environment.remove(QStringLiteral("DISPLAY"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUELMAR_BINARY_DIR "/quelmar"), arguments);
        Ended run;
        run.ended = process.waitForStarted() && process.waitForFinished(kHangMilliseconds) &&
                    process.exitStatus() == QProcess::NormalExit;
        if (!run.ended) {
            process.kill();
            process.waitForFinished();
        }
        run.status = process.exitCode();
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    quelmar_test::ScratchFolder scratch_;
};

struct BadCase {
    const char* name;
    QStringList arguments;  // "FILE" stands for a document that exists
    int status;
    QStringList said;  // each of these is in what the program wrote
};

TEST_F(NoScreen, EveryBadCommandLineEndsWithAMessageAndAFailingStatus)
{
    const QString missing = Path("missing.qlm");
    const BadCase cases[] = {
        {"empty printer name", {"/pt", "FILE", ""}, 2, {"the name given is empty", "Usage: quelmar [FILE]"}},
        {"empty file name", {"/p", ""}, 2, {"the file's name is empty", "Usage: quelmar [FILE]"}},
        {"print a missing file", {"/p", missing}, 1, {"Cannot open the document \"" + missing + "\""}},
        {"print a missing file to a printer",
         {"/pt", missing, "PDF"},
         1,
         {"Cannot open the document \"" + missing + "\""}},
        {"print to a printer with no print server",
         {"/pt", "FILE", "PDF"},
         1,
         {QStringLiteral("the print server %1 cannot be reached").arg(kNoPrintServer), "\"PDF\""}},
        {"print on the default printer with no print server",
         {"/p", "FILE"},
         1,
         {QStringLiteral("the print server %1 cannot be reached").arg(kNoPrintServer), "no default printer"}},
        // A slash argument that is not /p or /pt is a path, not a switch.
        {"open a folder right under the root", {"/etc"}, 1, {"Cannot open the document \"/etc\"", "directory"}},
        {"open a missing file right under the root",
         {"/quelmar-no-such-file"},
         1,
         {"Cannot open the document \"/quelmar-no-such-file\""}},
        {"print a folder right under the root", {"/p", "/etc"}, 1, {"Cannot open the document \"/etc\""}},
        {"an unknown option", {"--frobnicate"}, 2, {"unknown option '--frobnicate'", "Usage: quelmar [FILE]"}},
    };
    for (const BadCase& c : cases) {
        QStringList arguments = c.arguments;
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), Path("picture.qlm"));
        const Ended run = Start(arguments);
        ASSERT_TRUE(run.ended) << c.name << ": still waiting after " << kHangMilliseconds << " ms";
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.errors.toStdString();
        for (const QString& words : c.said)
            EXPECT_TRUE(run.errors.contains(words))
                << c.name << ": wanted \"" << words.toStdString() << "\", said: " << run.errors.toStdString();
        EXPECT_FALSE(run.errors.contains(QStringLiteral("unknown option")) && c.status != 2)
            << c.name << ": a path was taken for a switch";
    }
}

}  // namespace
}  // namespace command_line_test
