// With nothing chosen and no default destination on the print server, Print
// Setup, the print dialog and Print Preview show one printer: the server's
// first queue, or the PDF-file printer where the server has none. Print
// Setup accepted as it opened leaves every one of them where it was.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/core/CommandIds.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintSetupDialog.h"
#include "platform/print/PrinterChoice.h"
#include "tests/print/ScopedCupsServer.h"
#include "tests/real_printing/DialogInput.h"
#include "tests/real_printing/PrintingDesktop.h"
#include "tests/support/CupsTestServer.h"
#include "tests/support/RealInput.h"

namespace real_printing {
namespace {

using namespace real_input;
using Queues = quelmar_test::CupsTestServer::Queues;

constexpr char kOnlyQueue[] = "QuelmarNoDefault";

struct ServerCase {
    const char* name;
    Queues queues;
    const char* shown;  // the printer all three show
};

const ServerCase kServerCases[] = {
    {"queue_without_default", Queues::NoDefault, kOnlyQueue},
    {"no_queue", Queues::None, platform::print::kPdfPrinterName},
};

class OnePrinterShown : public PrintingDesktop, public ::testing::WithParamInterface<ServerCase> {
protected:
    // The printer the print dialog opens on, by its entry; cancelled.
    std::string PrintDialogShows()
    {
        std::string shown;
        ModalAnswer answer([&shown](QDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            shown = printers->currentText().toStdString();
            ASSERT_TRUE(Key(QStringLiteral("Escape")));
            WaitUntil([&dialog] { return !dialog.isVisible(); });
        });
        EXPECT_TRUE(Key(QStringLiteral("ctrl+p")));
        EXPECT_TRUE(WaitUntil([&answer] { return answer.Answered(); })) << "Ctrl+P opened no dialog";
        EXPECT_EQ(answer.Title().toStdString(), "Print");
        return shown;
    }

    // The printer the preview lays the page out for; left with Escape.
    std::string PreviewShows()
    {
        platform::print::PreviewPane* pane = OpenPreview();
        if (!pane)
            return "no preview";
        const QPrinter& printer = pane->PrintInfo().m_pPD->Printer();
        const std::string shown = printer.outputFormat() == QPrinter::PdfFormat ? platform::print::kPdfPrinterName
                                                                                : printer.printerName().toStdString();
        EXPECT_TRUE(Key(QStringLiteral("Escape")));
        EXPECT_TRUE(WaitUntil([this] { return !Frame()->IsInPreviewMode(); })) << "Escape did not end the preview";
        return shown;
    }

    // The printer Print Setup opens on; accepted with OK as it opened.
    std::string PrintSetupShows()
    {
        std::string shown;
        ModalAnswer answer([&shown](QDialog& dialog) {
            auto* setup = dynamic_cast<platform::print::PrintSetupDialog*>(&dialog);
            ASSERT_NE(setup, nullptr);
            const QString queue = setup->PrinterBox()->currentData().toString();
            shown = queue.isEmpty() ? platform::print::kPdfPrinterName : queue.toStdString();
            auto* buttons = setup->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            ASSERT_TRUE(ClickOn(buttons->button(QDialogButtonBox::Ok)));
            WaitUntil([&dialog] { return !dialog.isVisible(); });
        });
        EXPECT_TRUE(ChooseMenuItem(Window(), QStringLiteral("&File"), ID_FILE_PRINT_SETUP));
        EXPECT_TRUE(WaitUntil([&answer] { return answer.Answered(); })) << "Print Setup did not open";
        Window()->activateWindow();
        WaitUntil([this] { return Window()->isActiveWindow(); });
        return shown;
    }
};

TEST_P(OnePrinterShown, InPrintSetupThePrintDialogAndThePreview)
{
    const ServerCase& c = GetParam();
    QTemporaryDir folder;
    const quelmar_test::CupsTestServer server(folder.path().toStdString(), kOnlyQueue, c.queues);
    ASSERT_TRUE(server.Runs()) << server.Absence();
    const print_test::ScopedCupsServer asked(server.Address(), folder.path().toStdString());

    EXPECT_EQ(PrintDialogShows(), c.shown) << "the print dialog";
    EXPECT_EQ(PreviewShows(), c.shown) << "the preview";
    EXPECT_EQ(PrintSetupShows(), c.shown) << "Print Setup";
    // Accepted unchanged, Print Setup moved no printer.
    EXPECT_EQ(PrintDialogShows(), c.shown) << "the print dialog after Print Setup";
    EXPECT_EQ(PreviewShows(), c.shown) << "the preview after Print Setup";
    EXPECT_EQ(PrintSetupShows(), c.shown) << "Print Setup a second time";
}

INSTANTIATE_TEST_SUITE_P(Servers, OnePrinterShown, ::testing::ValuesIn(kServerCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace real_printing
