// The print commands: with the print dialog (57607) and without it (57608),
// on the printer chosen in Print Setup, the command line's printer or the
// system's default, and the dialog only when no printer is available. The
// suite's process sees no system printers.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <cstdlib>
#include <string>

#include "platform/print/DialogRunner.h"
#include "platform/print/PrintInfo.h"
#include "platform/seams/PrintDialogRuns.h"
#include "tests/support/PageView.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintScratch.h"

namespace print_test {
namespace {

using platform::seams::ScopedDialogRunner;

enum class Chosen { PdfFile, Nothing };
enum class Answer { Print, Cancel };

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
};

class PrintCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(PrintCommand, PrintsOnePageOrNothing)
{
    const CommandCase& c = GetParam();
    PrintScratch scratch;
    const std::string pdf = scratch.Path("page.pdf");
    if (c.chosen == Chosen::PdfFile)
        PrintScratch::ChoosePdfFile(pdf);
    else
        platform::print::ChosenPrinter() = {};
    AfxGetApp()->m_strCommandLinePrinter = c.commandLinePrinter;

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

    view.SendMessage(WM_COMMAND, c.command, 0);

    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(dialogsShown, c.dialogsShown);
    EXPECT_EQ(QFileInfo::exists(QString::fromStdString(pdf)), c.printed);
    EXPECT_EQ(view.pagesDrawn, c.printed ? 1 : 0);
    EXPECT_EQ(view.jobsBegun, c.printed ? 1 : 0);
    if (c.printed) {
        EXPECT_EQ(PageCount(pdf), 1);
    }
    EXPECT_EQ(AfxGetApp()->m_nExitCode, c.exitCode);
    // The suite has no print server: the message says so, and which.
    if (*c.commandLinePrinter) {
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
    platform::print::ChosenPrinter() = {};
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

}  // namespace
}  // namespace print_test
