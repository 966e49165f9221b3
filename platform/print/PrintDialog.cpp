#include "platform/print/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/core/CommandIds.h"
#include "platform/framework/App.h"
#include "platform/framework/Wnd.h"
#include "platform/print/DialogRunner.h"
#include "platform/print/PrinterChoice.h"

CPrintDialog::CPrintDialog(CWnd* pParentWnd)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_pParentWnd(pParentWnd)
{
}

CPrintDialog::~CPrintDialog() = default;

int CPrintDialog::DoModal()
{
    CWnd* parent = m_pParentWnd ? m_pParentWnd : (AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    QPrintDialog dialog(m_printer.get(), parent ? parent->GetWidget() : nullptr);
    // The page is one page: there is no range or selection to print.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (platform::print::RunDialog(dialog) != QDialog::Accepted)
        return IDCANCEL;
    // The dialog may have moved the printer to another queue or to a file.
    platform::print::SetDeviceResolution(*m_printer);
    return IDOK;
}

BOOL CPrintDialog::GetDefaults(LPCTSTR lpszPrinterName)
{
    using namespace platform::print;
    if (lpszPrinterName && *lpszPrinterName)
        return ConfigureQueue(*m_printer, lpszPrinterName) ? TRUE : FALSE;
    return ConfigurePrinter(*m_printer, ChosenPrinter()) ? TRUE : FALSE;
}

CString CPrintDialog::GetDeviceName() const
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return CString(m_printer->outputFileName().toStdString());
    return CString(m_printer->printerName().toStdString());
}
