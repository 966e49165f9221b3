// The program run from a script on a machine with no screen (Qt's offscreen
// platform): nobody can answer a window, so every command line ends by itself
// within seconds, with its message on the error stream and a status that
// says how it went. Each case runs the real executable as a child.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "tests/command_line/ProgramRun.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/RecentFilesInSettings.h"
#include "tests/support/Scratch.h"
#include "tests/support/SilentPrintServer.h"

namespace command_line_test {
namespace {

constexpr const char* kNoPrintServer = "/nonexistent/quelmar-command-line-tests/cups.sock";
// A print from the command line on a print server that takes the connection
// and never answers ends by itself within this, saying so.
constexpr qint64 kSilentServerMilliseconds = 20000;

class NoScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile document(Path("picture.qlm"));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        ASSERT_TRUE(std::filesystem::create_directory(scratch_ / "home"));
    }

    QString Path(const char* name) const { return QString::fromStdString(scratch_ / name); }

    // Where the PDF-file printer writes when no other file is given: the
    // program is run with the scratch folder's home for the while.
    std::string DefaultPdf() const { return scratch_ / "home/Quelmar.pdf"; }
    struct ScratchHome {
        explicit ScratchHome(const std::string& home) : was(std::getenv("HOME") ? std::getenv("HOME") : "")
        {
            setenv("HOME", home.c_str(), 1);
        }
        ~ScratchHome() { setenv("HOME", was.c_str(), 1); }
        ScratchHome(const ScratchHome&) = delete;
        ScratchHome& operator=(const ScratchHome&) = delete;
        std::string was;
    };
    ScratchHome ProgramHome() const { return ScratchHome(scratch_ / "home"); }

    Ended Start(const QStringList& arguments, const QString& printServer = QString::fromUtf8(kNoPrintServer))
    {
        return RunProgram(arguments, {Path("config"), printServer, {}, {}, {}});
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

TEST_F(NoScreen, APrintedFileEntersTheRecentFileListByItsWholePath)
{
    ASSERT_TRUE(QDir(Path("")).mkpath(QStringLiteral("work/sub")));
    QFile document(Path("work/f2.qlm"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    const QStringList commandLines[] = {{"/p", "f2.qlm"}, {"/pt", "./sub/../f2.qlm", "QUEUE"}};
    for (const QStringList& arguments : commandLines) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QDir(Path("config")).removeRecursively();
        const Ended run = RunProgram(arguments,
                                     {Path("config"), QString::fromUtf8(kNoPrintServer), Path("work"), {}, {}});
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(quelmar_test::RecentFilesInSettings(Path("config")).join('\n').toStdString(),
                  Path("work/f2.qlm").toStdString())
            << run.errors.toStdString();
    }
}

// A settings file of this many bytes at least, in lines as a settings file
// has them: another program's keys after the recent-file list.
bool WriteLargeSettings(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray lines = "[Recent File List]\nFile1=/kept/by/an/earlier/run.qlm\n[Other]\n";
    const QByteArray value(60, 'v');
    for (int i = 0; file.size() < bytes; ++i) {
        lines += "key" + QByteArray::number(i) + '=' + value + '\n';
        if (lines.size() >= (1 << 20)) {
            if (file.write(lines) != lines.size())
                return false;
            lines.clear();
        }
    }
    return file.write(lines) == lines.size();
}

QByteArray Digest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

TEST_F(NoScreen, ASettingsFileThatCannotBeKeptIsLeftAloneAndToldOnce)
{
    const QString settingsFolder = Path("config/Local AppWizard-Generated Applications");
    const QString settingsFile = settingsFolder + QStringLiteral("/Quelmar.ini");
    QByteArray oversizedDigest;
    // A fresh folder for the program run as nobody, who may enter the
    // scratch folder but write nothing there.
    const QString nobodysRuntime = Path("runtime");

    struct Case {
        const char* name;
        std::function<bool()> arrange;
        bool asNobody;
    };
    const Case cases[] = {
        {"a 95 MiB file",
         [&] {
             if (!QDir().mkpath(settingsFolder) || !WriteLargeSettings(settingsFile, qint64{95} << 20))
                 return false;
             oversizedDigest = Digest(settingsFile);
             return !oversizedDigest.isEmpty();
         },
         false},
        {"a folder in its place", [&] { return QDir().mkpath(settingsFile); }, false},
        {"a folder that cannot be written",
         [&] {
             const passwd* nobody = ::getpwnam("nobody");
             return nobody && QDir().mkpath(settingsFolder) && QDir().mkpath(nobodysRuntime) &&
                    ::chown(nobodysRuntime.toUtf8().constData(), nobody->pw_uid, nobody->pw_gid) == 0 &&
                    ::chmod(nobodysRuntime.toUtf8().constData(), 0700) == 0 &&
                    ::chmod(scratch_.Path().c_str(), 0755) == 0 &&
                    ::chmod(Path("picture.qlm").toUtf8().constData(), 0644) == 0;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Path("config")).removeRecursively();
        ASSERT_TRUE(c.arrange());
        Surroundings surroundings{Path("config"), QString::fromUtf8(kNoPrintServer), {}, {}, {}};
        if (c.asNobody) {
            surroundings.runtimeFolder = nobodysRuntime;
            surroundings.inChild = [] {
                if (!quelmar_test::BecomeNobody())
                    ::_exit(125);
            };
        }
        const Ended run = RunProgram({"/p", Path("picture.qlm")}, surroundings);
        ASSERT_TRUE(run.ended);
        ASSERT_NE(run.status, 125) << "could not become nobody";
        // The print fails for want of a print server, and then the run ends:
        // the settings file holds it up no longer than that.
        EXPECT_LT(run.milliseconds, 5000) << run.errors.toStdString();
        EXPECT_EQ(run.errors.count(QStringLiteral("the recent-file list will not be kept")), 1)
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(settingsFile)) << run.errors.toStdString();
        if (c.name == std::string("a 95 MiB file")) {
            EXPECT_EQ(Digest(settingsFile), oversizedDigest) << "the oversized file was written";
        }
    }
}

struct PrintCase {
    const char* name;
    QStringList arguments;  // "FILE" stands for a document that exists
    int status;
    QStringList said;  // each of these is in what the program wrote
    bool pdfWritten;   // the PDF-file printer's default file, with one page
};

void Check(const PrintCase& c, const Ended& run, const std::string& pdf)
{
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.errors.toStdString();
    for (const QString& words : c.said)
        EXPECT_TRUE(run.errors.contains(words))
            << c.name << ": wanted \"" << words.toStdString() << "\", said: " << run.errors.toStdString();
    EXPECT_EQ(std::filesystem::exists(pdf), c.pdfWritten) << c.name << ": " << run.errors.toStdString();
    if (c.pdfWritten) {
        EXPECT_EQ(print_test::PageCount(pdf), 1) << c.name;
    }
}

// The PDF-file printer, named as Print Setup names it, prints on the command
// line too, into its default file, with or without a print server.
TEST_F(NoScreen, ThePdfFilePrinterPrintsByItsName)
{
    const ScratchHome home = ProgramHome();
    const PrintCase cases[] = {
        {"its name", {"/pt", "FILE", "Print to File (PDF)"}, 0, {}, true},
        {"its name in another case", {"-PT", "FILE", "print to file (pdf)"}, 0, {}, true},
        {"a name that is nearly its name", {"/pt", "FILE", "Print to File"}, 1, {"\"Print to File\""}, false},
    };
    for (const PrintCase& c : cases) {
        std::filesystem::remove(DefaultPdf());
        QStringList arguments = c.arguments;
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), Path("picture.qlm"));
        const Ended run = Start(arguments);
        ASSERT_TRUE(run.ended) << c.name << ": still waiting after " << kHangMilliseconds << " ms";
        Check(c, run, DefaultPdf());
    }
}

// A print server that takes the connection and never answers: the print
// ends within its bound, names the server, and fails, unless the printer is
// the PDF-file printer, which needs no server.
TEST_F(NoScreen, APrintServerThatNeverAnswersEndsThePrintWithinItsBound)
{
    const ScratchHome home = ProgramHome();
    const quelmar_test::SilentPrintServer server;
    ASSERT_TRUE(server.Runs()) << server.Failure();
    const QString silent =
        QStringLiteral("the print server %1 does not answer").arg(QString::fromStdString(server.Address()));
    const PrintCase cases[] = {
        {"/p on the default printer", {"/p", "FILE"}, 1, {silent, "no default printer"}, false},
        {"/pt on a queue", {"/pt", "FILE", "Office"}, 1, {silent, "\"Office\""}, false},
        {"/pt on the PDF-file printer", {"/pt", "FILE", "Print to File (PDF)"}, 0, {}, true},
    };
    for (const PrintCase& c : cases) {
        std::filesystem::remove(DefaultPdf());
        const int connectionsBefore = server.Connections();
        QStringList arguments = c.arguments;
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), Path("picture.qlm"));
        const Ended run = Start(arguments, QString::fromStdString(server.Address()));
        ASSERT_TRUE(run.ended) << c.name << ": still waiting after " << kHangMilliseconds << " ms";
        EXPECT_LT(run.milliseconds, kSilentServerMilliseconds) << c.name;
        // The program did ask the server, and was kept waiting.
        EXPECT_GT(server.Connections(), connectionsBefore) << c.name;
        Check(c, run, DefaultPdf());
    }
}

}  // namespace
}  // namespace command_line_test
