// The print commands: with the print dialog (57607) and without it (57608),
// on the printer chosen in Print Setup, the command line's printer or the
// system's default, and the dialog only when no printer is available. The
// suite's process sees no system printers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/print/DialogRunner.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintSetupDialog.h"
#include "platform/seams/MessageBoxAnswers.h"
#include "platform/seams/PrintDialogRuns.h"
#include "tests/print/ScopedCupsServer.h"
#include "tests/support/PageView.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintScratch.h"
#include "tests/support/SilentPrintServer.h"

namespace print_test {
namespace {

using platform::seams::ScopedDialogRunner;

enum class Chosen { PdfFile, PdfFileInAMissingFolder, Nothing };
enum class Answer { Print, Cancel };
// The suite's print server that is not there, or one that takes the
// connection and never answers.
enum class Server { Absent, Silent };

// A command on a server that never answers ends, or shows its message or
// dialog, within this.
constexpr qint64 kSilentServerMilliseconds = 10000;

struct CommandCase {
    const char* name;
    UINT command;
    Chosen chosen;
    const char* commandLinePrinter;
    Answer answer;
    // What happens:
    int dialogsShown;
    bool printed;
    int exitCode;
    Server server = Server::Absent;
    // Shown before the dialog: the server's printers are not offered.
    int messagesShown = 0;
    // On the error stream, after the server's address.
    const char* said = "";
};

const CommandCase kCommandCases[] = {
    {"print_asks_and_prints", ID_FILE_PRINT, Chosen::PdfFile, "", Answer::Print, 1, true, 0},
    {"print_cancelled_prints_nothing", ID_FILE_PRINT, Chosen::PdfFile, "", Answer::Cancel, 1, false, 0},
    {"direct_prints_on_the_choice_without_asking", ID_FILE_PRINT_DIRECT, Chosen::PdfFile, "", Answer::Cancel, 0, true,
     0},
    {"direct_without_any_printer_asks", ID_FILE_PRINT_DIRECT, Chosen::Nothing, "", Answer::Print, 1, true, 0},
    {"direct_without_any_printer_cancelled", ID_FILE_PRINT_DIRECT, Chosen::Nothing, "", Answer::Cancel, 1, false, 1},
    {"direct_on_a_missing_named_printer_fails", ID_FILE_PRINT_DIRECT, Chosen::PdfFile, "NoSuchQueue", Answer::Print, 0,
     false, 1},
    {"print_on_a_silent_server_says_so_and_asks", ID_FILE_PRINT, Chosen::PdfFile, "", Answer::Print, 1, true, 0,
     Server::Silent, 1},
    {"print_on_a_silent_server_cancelled", ID_FILE_PRINT, Chosen::Nothing, "", Answer::Cancel, 1, false, 0,
     Server::Silent, 1},
    {"direct_on_a_silent_server_prints_on_the_pdf_file_printer", ID_FILE_PRINT_DIRECT, Chosen::PdfFile, "",
     Answer::Cancel, 0, true, 0, Server::Silent},
    {"direct_on_a_silent_server_has_no_default_printer", ID_FILE_PRINT_DIRECT, Chosen::Nothing, "", Answer::Print, 0,
     false, 1, Server::Silent, 0, " does not answer, so there is no default printer"},
    {"direct_on_a_silent_server_cannot_use_the_named_printer", ID_FILE_PRINT_DIRECT, Chosen::PdfFile, "Office",
     Answer::Print, 0, false, 1, Server::Silent, 0, " does not answer, so the printer \"Office\" cannot be used"},
    {"direct_into_a_missing_folder_fails", ID_FILE_PRINT_DIRECT, Chosen::PdfFileInAMissingFolder, "", Answer::Cancel, 0,
     false, 1},
};

class PrintCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PrintCommand, PrintsOnePageOrNothing)
{
    const CommandCase& c = GetParam();
    PrintScratch scratch;
    const std::string pdf = scratch.Path("page.pdf");
    if (c.chosen == Chosen::PdfFile)
        PrintScratch::ChoosePdfFile(pdf);
    else if (c.chosen == Chosen::PdfFileInAMissingFolder)
        PrintScratch::ChoosePdfFile(scratch.Path("missing/page.pdf"));
    AfxGetApp()->m_strCommandLinePrinter = c.commandLinePrinter;
    std::unique_ptr<quelmar_test::SilentPrintServer> silent;
    std::unique_ptr<ScopedCupsServer> server;
    if (c.server == Server::Silent) {
        silent = std::make_unique<quelmar_test::SilentPrintServer>();
        ASSERT_TRUE(silent->Runs()) << silent->Failure();
        server = std::make_unique<ScopedCupsServer>(silent->Address(), scratch.Path("cups"));
    }
    std::vector<std::string> messages;
    platform::seams::ScopedMessageBoxResponder answerMessages([&](const platform::seams::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return IDOK;
    });

    int dialogsShown = 0;
    ScopedDialogRunner runner([&](QDialog& dialog) {
        ++dialogsShown;
        auto* printDialog = dynamic_cast<QPrintDialog*>(&dialog);
        EXPECT_NE(printDialog, nullptr);
        if (c.answer == Answer::Cancel || !printDialog)
            return int(QDialog::Rejected);
        // The user prints to a file from the dialog when the choice gave none.
        if (c.chosen == Chosen::Nothing) {
            printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            printDialog->printer()->setOutputFileName(QString::fromStdString(pdf));
        }
        return int(QDialog::Accepted);
    });
    PageView view;
    view.CaptureQuarters(64, 48);
    ::testing::internal::CaptureStderr();
    QElapsedTimer clock;
    clock.start();

    view.SendMessage(WM_COMMAND, c.command, 0);

    const qint64 took = clock.elapsed();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(messages.size(), std::size_t(c.messagesShown));
    if (silent) {
        EXPECT_LT(took, kSilentServerMilliseconds);
        // The server was asked, and kept the program waiting.
        EXPECT_GT(silent->Connections(), 0);
        const std::string server = "print server " + silent->Address();
        for (const std::string& message : messages)
            EXPECT_NE(message.find(server + " does not answer"), std::string::npos) << message;
        if (*c.said) {
            EXPECT_NE(errors.find("the " + server + c.said), std::string::npos) << errors;
        }
    }
    EXPECT_EQ(dialogsShown, c.dialogsShown);
    EXPECT_EQ(QFileInfo::exists(QString::fromStdString(pdf)), c.printed);
    EXPECT_EQ(view.pagesDrawn, c.printed ? 1 : 0);
    EXPECT_EQ(view.jobsBegun, c.printed ? 1 : 0);
    if (c.printed) {
        EXPECT_EQ(PageCount(pdf), 1);
    }
    EXPECT_EQ(AfxGetApp()->m_nExitCode, c.exitCode);
    // The suite has no print server: the message says so, and which.
    if (*c.commandLinePrinter && !silent) {
        EXPECT_NE(errors.find(std::string("the printer \"") + c.commandLinePrinter + "\""), std::string::npos)
            << errors;
        const std::string server = std::getenv("CUPS_SERVER");
        EXPECT_NE(errors.find("the print server " + server + " cannot be reached"), std::string::npos) << errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, PrintCommand, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A printer the print dialog switches to a file is the PDF-file printer: its
// resolution and margins, whatever the printer had before, on the paper the
// dialog chose.
TEST(PrintDialogChoice, FilePrinterPrintsAt600DpiWithItsMargins)
{
    PrintScratch scratch;
    const std::string pdf = scratch.Path("page.pdf");
    ScopedDialogRunner runner([&](QDialog& dialog) {
        QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf));
        printer->setResolution(72);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        printer->setPageOrientation(QPageLayout::Landscape);
        printer->setPageMargins(QMarginsF(), QPageLayout::Point);
        return int(QDialog::Accepted);
    });
    CPrintInfo info;
    PageView view;
    ASSERT_TRUE(view.OnPreparePrinting(&info));
    const QPrinter& printer = info.m_pPD->Printer();
    EXPECT_EQ(printer.resolution(), 600);
    EXPECT_EQ(info.m_pPD->GetDeviceName(), CString(pdf));
    const QPageLayout layout = printer.pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    const double edge = platform::print::kPdfMarginPoints;
    EXPECT_EQ(layout.margins(QPageLayout::Point), QMarginsF(edge, edge, edge, edge));
}

// The printer picked in the print dialog is the printer from then on: the
// next print dialog opens on it with its file, and so does Print Setup.
TEST(PrintDialogChoice, IsThePrinterOfTheNextPrintAndOfPrintSetup)
{
    PrintScratch scratch;
    const std::string pdf = scratch.Path("picked.pdf");
    {
        ScopedDialogRunner runner([&](QDialog& dialog) {
            QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QString::fromStdString(pdf));
            printer->setPageSize(QPageSize(QPageSize::Letter));
            printer->setPageOrientation(QPageLayout::Landscape);
            return int(QDialog::Accepted);
        });
        CPrintInfo info;
        PageView view;
        ASSERT_TRUE(view.OnPreparePrinting(&info));
    }
    const platform::print::PrinterChoice& chosen = platform::print::ChosenPrinter();
    EXPECT_EQ(chosen.kind, platform::print::PrinterChoice::Kind::PdfFile);
    EXPECT_EQ(chosen.outputFile, pdf);
    EXPECT_EQ(chosen.paper, QPageSize::Letter);
    EXPECT_EQ(chosen.orientation, QPageLayout::Landscape);

    QString fileShown;
    QPrinter::OutputFormat formatShown = QPrinter::NativeFormat;
    {
        ScopedDialogRunner runner([&](QDialog& dialog) {
            formatShown = static_cast<QPrintDialog&>(dialog).printer()->outputFormat();
            if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
                fileShown = file->text();
            return int(QDialog::Rejected);
        });
        CPrintInfo info;
        PageView view;
        EXPECT_FALSE(view.OnPreparePrinting(&info));
    }
    EXPECT_EQ(formatShown, QPrinter::PdfFormat);
    EXPECT_EQ(fileShown.toStdString(), pdf);

    const platform::print::PrintSetupDialog setup(platform::print::ChosenPrinter());
    EXPECT_EQ(setup.PrinterBox()->currentText(), QString(platform::print::kPdfPrinterName));
    EXPECT_EQ(setup.FileEdit()->text().toStdString(), pdf);
}

}  // namespace
}  // namespace print_test
