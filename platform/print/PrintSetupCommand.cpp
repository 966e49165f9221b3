// The application's Print Setup command: the printer that later prints and
// previews use, for the rest of the program's run.
#include "platform/core/CommandIds.h"
#include "platform/dialog/MessageBox.h"
#include "platform/framework/App.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndWidget.h"
#include "platform/print/DialogRunner.h"
#include "platform/print/PrintServer.h"
#include "platform/print/PrintServerFirst.h"
#include "platform/print/PrintSetupDialog.h"

void CWinApp::OnFilePrintSetup()
{
    using namespace platform::print;
    // The dialog asks the print server for its queues.
    if (m_pMainWnd && !PrintServerAnsweredFor(*m_pMainWnd, ID_FILE_PRINT_SETUP))
        return;
    if (PrintServerIsSilent())
        AfxMessageBox(QueuesLeftOutMessage().c_str(), MB_ICONEXCLAMATION);
    PrintSetupDialog dialog(PrinterInForce(), m_pMainWnd ? platform::WidgetOf(m_pMainWnd) : nullptr);
    if (RunDialog(dialog) == QDialog::Accepted)
        ChosenPrinter() = dialog.Choice();
}
