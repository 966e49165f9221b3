// Print Setup: the PDF-file printer with its file, paper and orientation is
// the choice that later prints use; cancelling keeps the choice there was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/print/DialogRunner.h"
#include "platform/print/PrintSetupDialog.h"
#include "platform/seams/PrintDialogRuns.h"
#include "tests/support/PageView.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintScratch.h"

namespace print_test {
namespace {

using platform::print::PrintSetupDialog;

struct SetupCase {
    const char* name;
    QPageSize::PageSizeId paper;
    bool landscape;
    const char* pageSize;  // as pdfinfo says it
    UINT command;          // the later print: without the print dialog, or through it
};

const SetupCase kSetupCases[] = {
    {"letter_landscape", QPageSize::Letter, true, "792 x 612 pts (letter)", ID_FILE_PRINT_DIRECT},
    {"a4_portrait", QPageSize::A4, false, "595 x 842 pts (A4)", ID_FILE_PRINT_DIRECT},
    {"letter_landscape_through_the_print_dialog", QPageSize::Letter, true, "792 x 612 pts (letter)", ID_FILE_PRINT},
};

class PrintSetup : public ::testing::TestWithParam<SetupCase> {};

TEST_P(PrintSetup, ChoosesThePrinterLaterPrintsUse)
{
    const SetupCase& c = GetParam();
    PrintScratch scratch;
    const std::string pdf = scratch.Path("setup.pdf");
    platform::seams::ScopedDialogRunner runner([&](QDialog& dialog) {
        // The print dialog, later, is answered as it opens.
        if (!dynamic_cast<PrintSetupDialog*>(&dialog))
            return int(QDialog::Accepted);
        auto& setup = dynamic_cast<PrintSetupDialog&>(dialog);
        // No system printers here: the PDF-file printer is the one on offer.
        EXPECT_EQ(setup.PrinterBox()->count(), 1);
        EXPECT_EQ(setup.PrinterBox()->currentText(), QString(platform::print::kPdfPrinterName));
        setup.FileEdit()->setText(QString::fromStdString(pdf));
        setup.PaperBox()->setCurrentIndex(setup.PaperBox()->findData(static_cast<int>(c.paper)));
        (c.landscape ? setup.LandscapeButton() : setup.PortraitButton())->setChecked(true);
        return int(QDialog::Accepted);
    });
    AfxGetApp()->OnFilePrintSetup();

    PageView view;
    view.SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_EQ(PageSizeLine(pdf), c.pageSize);
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintSetup, ::testing::ValuesIn(kSetupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintSetupCancelled, KeepsTheChoiceThereWas)
{
    PrintScratch scratch;
    const std::string pdf = scratch.Path("kept.pdf");
    PrintScratch::ChoosePdfFile(pdf);
    platform::seams::ScopedDialogRunner runner([&](QDialog& dialog) {
        // The field is changed before the dialog is rejected. A dialog that wrote its fields into
        // the choice as they were edited would be caught by the check below.
        dynamic_cast<PrintSetupDialog&>(dialog).FileEdit()->setText(QStringLiteral("/elsewhere.pdf"));
        return int(QDialog::Rejected);
    });
    AfxGetApp()->OnFilePrintSetup();
    EXPECT_EQ(platform::print::ChosenPrinter().outputFile, pdf);
}

}  // namespace
}  // namespace print_test
