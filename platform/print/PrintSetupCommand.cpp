// The application's Print Setup command: the printer that later prints and
// previews use, for the rest of the program's run.
#include "platform/core/CommandIds.h"
#include "platform/dialog/MessageBox.h"
#include "platform/framework/App.h"
#include "platform/framework/PrintSetupPeer.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndWidget.h"
#include "platform/print/DialogRunner.h"
#include "platform/print/PrintPeers.h"
#include "platform/print/PrintServer.h"
#include "platform/print/PrintServerFirst.h"
#include "platform/print/PrintSetupDialog.h"

namespace platform::print {

namespace {

class AppPrintSetup final : public PrintSetupPeer {
public:
    explicit AppPrintSetup(CWinApp& app) : app_(app) {}

    void RunPrintSetup() override
    {
        CWnd* mainWindow = app_.m_pMainWnd;
        // The dialog asks the print server for its queues.
        if (mainWindow && !PrintServerAnsweredFor(*mainWindow, ID_FILE_PRINT_SETUP))
            return;
        if (PrintServerIsSilent())
            AfxMessageBox(QueuesLeftOutMessage().c_str(), MB_ICONEXCLAMATION);
        PrintSetupDialog dialog(PrinterInForce(), mainWindow ? platform::WidgetOf(mainWindow) : nullptr);
        if (RunDialog(dialog) == QDialog::Accepted)
            ChosenPrinter() = dialog.Choice();
    }

private:
    CWinApp& app_;
};

}  // namespace

std::unique_ptr<PrintSetupPeer> MakePrintSetupPeer(CWinApp& app) { return std::make_unique<AppPrintSetup>(app); }

}  // namespace platform::print
