#include "platform/print/PrintDialog.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/core/CommandIds.h"
#include "platform/framework/App.h"
#include "platform/framework/Wnd.h"
#include "platform/print/DialogRunner.h"
#include "platform/print/PrinterChoice.h"

namespace {

// What the print dialog is to open on: the printer as it was configured.
struct PrinterSettings {
    QPrinter::OutputFormat format;
    QString printerName;
    QString outputFile;
    QPageLayout layout;
    int resolution;
    QPrinter::ColorMode colours;

    static PrinterSettings Of(const QPrinter& printer)
    {
        return {printer.outputFormat(), printer.printerName(),    printer.outputFileName(),
                printer.pageLayout(),   printer.resolution(),     printer.colorMode()};
    }

    void RestoreTo(QPrinter& printer) const
    {
        printer.setOutputFormat(format);
        if (format == QPrinter::PdfFormat)
            printer.setOutputFileName(outputFile);
        else
            printer.setPrinterName(printerName);
        printer.setResolution(resolution);
        printer.setPageLayout(layout);
        printer.setColorMode(colours);
    }
};

// Qt's print dialog, while it is being made, selects a system queue for its
// printer whenever there is one, and so would open on that queue instead of
// the PDF-file printer. The printer's own settings go back before it shows;
// showing it then selects the PDF-file entry for a printer that writes a file.
void OpenOnPrinter(QPrintDialog& dialog, QPrinter& printer, const PrinterSettings& settings)
{
    settings.RestoreTo(printer);
    // The file the PDF-file entry writes: the printer's, or for a queue the
    // PDF-file printer's default, as Print Setup offers it.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        file->setText(settings.format == QPrinter::PdfFormat
                          ? settings.outputFile
                          : QString::fromStdString(platform::print::DefaultPdfFile()));
    }
}

}  // namespace

CPrintDialog::CPrintDialog(CWnd* pParentWnd)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_pParentWnd(pParentWnd)
{
}

CPrintDialog::~CPrintDialog() = default;

int CPrintDialog::DoModal()
{
    CWnd* parent = m_pParentWnd ? m_pParentWnd : (AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    const PrinterSettings settings = PrinterSettings::Of(*m_printer);
    QPrintDialog dialog(m_printer.get(), parent ? parent->GetWidget() : nullptr);
    OpenOnPrinter(dialog, *m_printer, settings);
    // The page is one page: there is no range or selection to print.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (platform::print::RunDialog(dialog) != QDialog::Accepted)
        return IDCANCEL;
    // The dialog may have moved the printer to another queue or to a file.
    platform::print::SettleDialogChoice(*m_printer);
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
