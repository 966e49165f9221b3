// A real print queue: a CUPS server of the test's own on loopback, with a
// cups-pdf printer as its default queue, and the program printing one page
// to it from its command line, with no display and no dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QThread>
#include <chrono>

#include "platform/print/PrinterChoice.h"
#include "platform/print/QueueResolution.h"
#include "tests/print/ScopedCupsServer.h"
#include "tests/support/CupsTestServer.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/Scratch.h"
#include "tests/support/Unavailable.h"

namespace print_test {
namespace {

// The two millisecond limits each bound one wait for a started process to finish, the smaller for
// CUPS tools and the larger for the program. kJobWait bounds the polling for a printed file,
// though an lpstat started just before that deadline may still run for its own limit.
constexpr int kServerMilliseconds = 60000;
constexpr int kProgramMilliseconds = 120000;
constexpr auto kJobWait = std::chrono::seconds(90);
constexpr const char* kQueue = "QuelmarPDF";

// `exitCode` means something only when `ran` is true: a program that never started, crashed or
// overran its limit leaves `ran` false. `errors` holds standard error followed by standard output,
// so an empty text means that the program said nothing at all.
struct Finished {
    bool ran = false;
    int exitCode = -1;
    QString errors;
};

Finished RunToEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  int milliseconds)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    // The order matters: waiting for the end makes sense only after a start, and the exit status
    // only after an end. A crash also counts as not having run.
    finished.ran = process.waitForStarted() && process.waitForFinished(milliseconds) &&
                   process.exitStatus() == QProcess::NormalExit;
    if (!finished.ran) {
        // The process must be gone before `process` is destroyed at the return. What it wrote up
        // to then is still collected below, so a failed assertion can show it.
        process.kill();
        process.waitForFinished();
    }
    finished.exitCode = process.exitCode();
    finished.errors = QString::fromUtf8(process.readAllStandardError());
    finished.errors += QString::fromUtf8(process.readAllStandardOutput());
    return finished;
}

class CupsQueue : public ::testing::Test {
protected:
    // Runs once for each suite, and CupsQueuePrint inherits it, so each suite gets a fresh server.
    // A resolution that one suite sets with lpadmin therefore doesn't reach the other's queue.
    static void SetUpTestSuite()
    {
        folder_ = new quelmar_test::ScratchFolder;
        server_ = new quelmar_test::CupsTestServer(folder_->Path().string(), kQueue);
    }

    static void TearDownTestSuite()
    {
        // The server goes before the folder it was given to live in, the reverse of the order in
        // which they were made.
        delete server_;
        delete folder_;
        server_ = nullptr;
        folder_ = nullptr;
    }

    void SetUp() override
    {
        // Checked here rather than in the suite's setup, so that a skip or a fatal failure keeps
        // each test's body from running.
        if (!server_->Runs())
            SKIP_OR_FAIL_IN_CI("no private CUPS server here: " + server_->Absence());
    }

    static QProcessEnvironment ProgramEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), Address());
        // The client's own settings (lpoptions) come from the server's folder.
        environment.insert(QStringLiteral("CUPS_SERVERROOT"), ServerFolder());
        // HOME and XDG_CONFIG_HOME point into the scratch folder, so the settings of the user who
        // runs the tests can't change the result.
        environment.insert(QStringLiteral("HOME"), InServerFolder(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), InServerFolder(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("EGL_PLATFORM"), QStringLiteral("surfaceless"));
        return environment;
    }

    // The PDF file the queue printed for a job named `title`, once the queue is
    // idle again; empty when it did not come.
    static QString PrintedFile(const QString& title)
    {
        const QDir output(InServerFolder(QStringLiteral("pdf")));
        const auto deadline = std::chrono::steady_clock::now() + kJobWait;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), Address());
        while (std::chrono::steady_clock::now() < deadline) {
            // The files are listed before the queue is asked. A file seen first and an idle queue
            // afterwards mean that its job is over; asked the other way round, the queue could be
            // idle before the job arrived and the file then be found half written.
            const QStringList files = output.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
            const Finished queue = RunToEnd(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}, environment,
                                            kServerMilliseconds);
            // lpstat lists waiting jobs on standard output, which RunToEnd adds to `errors`. A job
            // still printing thus makes the text non-empty and the loop goes round again, as does
            // a complaint from lpstat itself.
            if (!files.isEmpty() && queue.ran && queue.errors.trimmed().isEmpty())
                return output.filePath(files.first());
            QThread::msleep(100);
        }
        return {};
    }

    // Opening for writing is enough to create an empty file, which closes when `file` goes out of
    // scope. The name also serves as the title by which PrintedFile finds the output.
    static QString Document(const char* name)
    {
        const QString path = InServerFolder(QString::fromUtf8(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    // The server's own folder: its settings, spool, log and printed files.
    static QString Address() { return QString::fromStdString(server_->Address()); }
    static QString ServerFolder() { return QString::fromStdString(folder_->Path().string()); }
    static QString InServerFolder(const QString& name) { return QDir(ServerFolder()).filePath(name); }

    // Both are owned by the suite and null outside its run, so the static helpers above may be
    // called only between setup and teardown.
    static inline quelmar_test::ScratchFolder* folder_ = nullptr;
    static inline quelmar_test::CupsTestServer* server_ = nullptr;
};

// `name` becomes part of the test's name, where googletest takes only letters, digits and
// underscores; hence "named_queue" beside the document "named-queue". Neither document name may
// begin with the other, as PrintedFile matches by prefix.
struct QueueCase {
    const char* name;
    const char* document;
    const char* printer;  // nullptr: /p, the default queue
};

class CupsQueuePrint : public CupsQueue, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(CupsQueuePrint, PrintsOnePageOfCaptionsFromTheCommandLine)
{
    const QueueCase& c = GetParam();
    // The named case gives /pt, the document and "QuelmarPDF"; the default case gives just /p and
    // the document.
    QStringList arguments{c.printer ? QStringLiteral("/pt") : QStringLiteral("/p"), Document(c.document)};
    if (c.printer)
        arguments << QString::fromUtf8(c.printer);
    const Finished run = RunToEnd(QStringLiteral(QUELMAR_BINARY_DIR "/quelmar"), arguments, ProgramEnvironment(),
                                  kProgramMilliseconds);
    ASSERT_TRUE(run.ran) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QString pdf = PrintedFile(QString::fromUtf8(c.document));
    ASSERT_FALSE(pdf.isEmpty()) << "the queue printed nothing for " << c.document;
    EXPECT_EQ(PageCount(pdf.toStdString()), 1);
    // The window was never painted: the captions alone, in their colour.
    constexpr int kDpi = 100;
    // 850 × 1100 pixels at 100 dpi is a page of 8.5 × 11 inches, US Letter.
    const std::optional<Raster> page = RasterisePage(pdf.toStdString(), kDpi, 850, 1100);
    ASSERT_TRUE(page);
    int caption = 0, otherInk = 0;
    for (int y = 0; y < page->height; ++y)
        for (int x = 0; x < page->width; ++x) {
            const COLORREF pixel = page->At(x, y);
            if (Near(pixel, RGB(128, 128, 255), 12))
                ++caption;
            else if (!Near(pixel, RGB(255, 255, 255), 60) && !(GetBValue(pixel) > GetRValue(pixel) + 20))
                ++otherInk;
        }
    EXPECT_GT(caption, 20);
    EXPECT_EQ(otherInk, 0);
}

INSTANTIATE_TEST_SUITE_P(Queues, CupsQueuePrint,
                         ::testing::Values(QueueCase{"named_queue", "named-queue", kQueue},
                                           QueueCase{"default_queue", "default-queue", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// `ran` shows that the program ended by itself instead of crashing or waiting on a dialog until
// the limit. The message is checked too, since a non-zero exit code alone could come from some
// other failure.
TEST_F(CupsQueue, MissingPrinterEndsTheProgramWithAnError)
{
    const Finished run = RunToEnd(QStringLiteral(QUELMAR_BINARY_DIR "/quelmar"),
                                  {QStringLiteral("/pt"), Document("missing"), QStringLiteral("NoSuchQueue")},
                                  ProgramEnvironment(), kProgramMilliseconds);
    ASSERT_TRUE(run.ran);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("there is no printer named \"NoSuchQueue\"")))
        << run.errors.toStdString();
}

// The printer DC's pixels are the queue's own dots: the default its driver
// gives, or the one its administrator set, as its CUPS server reports it.
TEST_F(CupsQueue, PrintsAtTheQueuesOwnDefaultResolution)
{
    // This process asks the private server until the test ends.
    const ScopedCupsServer asked(server_->Address(), ServerFolder().toStdString());
    // Unlike ProgramEnvironment, this inserts no server address. The copy is taken after `asked`
    // is made, so it carries whatever that put into this process's environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    struct Setting {
        const char* option;  // nullptr: the driver's own default
        int dpi;
    };
    // The driver's default has to come first: lpadmin changes the queue itself, and a setting
    // lasts into the following rounds until the next one replaces it.
    for (const Setting setting :
         {Setting{nullptr, 300}, Setting{"Resolution=150dpi", 150}, Setting{"Resolution=1200dpi", 1200}}) {
        if (setting.option) {
            const Finished set = RunToEnd(QStringLiteral("lpadmin"),
                                          {QStringLiteral("-p"), kQueue, QStringLiteral("-o"),
                                           QString::fromUtf8(setting.option)},
                                          environment, kServerMilliseconds);
            ASSERT_TRUE(set.ran && set.exitCode == 0) << set.errors.toStdString();
        }
        EXPECT_EQ(platform::print::CupsQueueDefaultResolution(kQueue), setting.dpi)
            << (setting.option ? setting.option : "the driver's default");
        // A new printer each round, so that no resolution is carried over from the round before.
        QPrinter printer(QPrinter::HighResolution);
        ASSERT_TRUE(platform::print::ConfigureQueue(printer, kQueue));
        EXPECT_EQ(printer.resolution(), setting.dpi);
        // The queue picked in the print dialog where the PDF-file printer was.
        QPrinter picked(QPrinter::HighResolution);
        // The steps follow what a user does: the printer starts as a PDF file, then turns native
        // and gets the queue's name, and only then is the choice settled. The resolution is read
        // last, and nothing is printed to the path.
        platform::print::ConfigurePdfFile(picked, ServerFolder().toStdString() + "/unused.pdf");
        picked.setOutputFormat(QPrinter::NativeFormat);
        picked.setPrinterName(QString::fromUtf8(kQueue));
        platform::print::SettleDialogChoice(picked);
        EXPECT_EQ(picked.resolution(), setting.dpi) << "picked in the dialog";
    }
    // Zero stands for "no resolution known", so a caller can tell a queue that doesn't exist from
    // one that reports its dots.
    EXPECT_EQ(platform::print::CupsQueueDefaultResolution("NoSuchQueue"), 0);
    EXPECT_EQ(platform::print::CupsQueueDefaultResolution(""), 0);
}

}  // namespace
}  // namespace print_test
