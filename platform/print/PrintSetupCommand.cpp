// The application's Print Setup command: the printer that later prints and
// previews use, for the rest of the program's run.
#include "platform/framework/App.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndWidget.h"
#include "platform/print/DialogRunner.h"
#include "platform/print/PrintSetupDialog.h"

void CWinApp::OnFilePrintSetup()
{
    using namespace platform::print;
    PrintSetupDialog dialog(ChosenPrinter(), m_pMainWnd ? platform::WidgetOf(m_pMainWnd) : nullptr);
    if (RunDialog(dialog) == QDialog::Accepted)
        ChosenPrinter() = dialog.Choice();
}
