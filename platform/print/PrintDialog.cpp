#include "platform/print/PrintDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include "platform/core/CommandIds.h"
#include "platform/dialog/NameOnlyIconProvider.h"
#include "platform/framework/App.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndWidget.h"
#include "platform/print/DialogRunner.h"
#include "platform/print/PdfFileChooser.h"
#include "platform/print/PrintServerCheck.h"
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
        return {printer.outputFormat(), printer.printerName(), printer.outputFileName(),
                printer.pageLayout(),   printer.resolution(),  printer.colorMode()};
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
    // The file the PDF-file entry writes: the printer's, or for a queue (or
    // a printer that was never given a file, where there is no queue at all)
    // the PDF-file printer's default, as Print Setup offers it.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        const bool ownFile = settings.format == QPrinter::PdfFormat && !settings.outputFile.isEmpty();
        file->setText(ownFile ? settings.outputFile : QString::fromStdString(platform::print::DefaultPdfFile()));
    }
}

// The dialog's button beside the file field would open Qt's file dialog,
// which reads files to tell their types and so can wait for ever in /proc or
// on a FIFO: it opens the framework's Save dialog instead, and the file
// chosen selects the PDF-file printer, as the button does.
void BrowseWithOwnFileDialog(QPrintDialog& dialog)
{
    auto* browse = dialog.findChild<QToolButton*>(QStringLiteral("fileBrowser"));
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    if (!browse || !file || !printers)
        return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [file, printers] {
        if (const std::optional<std::string> path = platform::print::ChoosePdfFile(file->text().toStdString())) {
            file->setText(QString::fromStdString(*path));
            printers->setCurrentIndex(printers->count() - 1);
        }
    });
}

// The dialog's file field completes what is typed from a listing of the
// folder typed, whose entries Qt's own provider would read to tell their
// types: in /proc or on a FIFO that read waits for ever, and closing the
// dialog waits for it. The listing tells them by name alone, as the
// framework's file dialogs do.
void CompleteByNamesOnly(QPrintDialog& dialog, platform::dialog::NameOnlyIconProvider& icons)
{
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    QCompleter* completer = file ? file->completer() : nullptr;
    if (auto* listing = completer ? qobject_cast<QFileSystemModel*>(completer->model()) : nullptr)
        listing->setIconProvider(&icons);
}

// The file field's completion list comes up over the field whenever names
// in the folder typed begin with what was typed, and takes the keys while it
// is up: Return there would only close it, and the print would wait for a
// second Return. With no entry picked from it, Return prints what the field
// says; an entry picked with the arrows is still taken into the field.
class ReturnPastCompletionList : public QObject {
public:
    ReturnPastCompletionList(QAbstractItemView& list, QPushButton& print) : QObject(&list), list_(list), print_(&print)
    {
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !print_ || list_.currentIndex().isValid())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        list_.hide();
        print_->click();
        return true;
    }

private:
    QAbstractItemView& list_;
    QPointer<QPushButton> print_;
};

// Return prints, wherever in the dialog the focus is: Print is the default
// button, and no other button becomes the default by taking the focus
// (Properties would open on Return otherwise).
void PrintOnReturn(QPrintDialog& dialog)
{
    auto* answers = dialog.findChild<QDialogButtonBox*>();
    QPushButton* print = answers ? answers->button(QDialogButtonBox::Ok) : nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        button->setAutoDefault(false);
    if (!print)
        return;
    print->setDefault(true);
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (QCompleter* completer = file ? file->completer() : nullptr)
        new ReturnPastCompletionList(*completer->popup(), *print);
}

}  // namespace

namespace {

// A printer is made on the system's default queue, which Qt asks of the
// print server: the server is asked first, so that one that does not answer
// is no longer asked (PrintServerCheck.h).
std::unique_ptr<QPrinter> MakePrinter()
{
    platform::print::AwaitPrintServerAnswer();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

// The PDF-file printer's name, in any case, as CUPS takes queue names: no
// queue can have it, for a queue's name has no spaces.
bool NamesPdfPrinter(const CString& name)
{
    return QString::fromStdString(name.Str())
               .compare(QString::fromUtf8(platform::print::kPdfPrinterName), Qt::CaseInsensitive) == 0;
}

}  // namespace

CPrintDialog::CPrintDialog(CWnd* pParentWnd) : m_printer(MakePrinter()), m_pParentWnd(pParentWnd) {}

CPrintDialog::~CPrintDialog() = default;

int CPrintDialog::DoModal()
{
    CWnd* parent = m_pParentWnd ? m_pParentWnd : (AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    const PrinterSettings settings = PrinterSettings::Of(*m_printer);
    // Outlives the dialog, whose file listing asks it until it ends.
    platform::dialog::NameOnlyIconProvider icons;
    QPrintDialog dialog(m_printer.get(), parent ? platform::WidgetOf(parent) : nullptr);
    OpenOnPrinter(dialog, *m_printer, settings);
    BrowseWithOwnFileDialog(dialog);
    CompleteByNamesOnly(dialog, icons);
    PrintOnReturn(dialog);
    // The page is one page: there is no range or selection to print.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (platform::print::RunDialog(dialog) != QDialog::Accepted)
        return IDCANCEL;
    // The dialog may have moved the printer to another queue or to a file.
    platform::print::SettleDialogChoice(*m_printer);
    // What the user picked here is the printer from now on, for the next
    // Print, Print Preview and Print Setup too, as a choice in Print Setup is.
    platform::print::ChosenPrinter() = platform::print::ChoiceOf(*m_printer);
    return IDOK;
}

BOOL CPrintDialog::GetDefaults(LPCTSTR lpszPrinterName)
{
    using namespace platform::print;
    if (lpszPrinterName && *lpszPrinterName) {
        // Named, the PDF-file printer writes its default file.
        if (NamesPdfPrinter(lpszPrinterName)) {
            PrinterChoice pdf;
            pdf.kind = PrinterChoice::Kind::PdfFile;
            pdf.outputFile = DefaultPdfFile();
            return ConfigurePrinter(*m_printer, pdf) ? TRUE : FALSE;
        }
        return ConfigureQueue(*m_printer, lpszPrinterName) ? TRUE : FALSE;
    }
    return ConfigurePrinter(*m_printer, ChosenPrinter()) ? TRUE : FALSE;
}

CString CPrintDialog::GetDeviceName() const
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return CString(m_printer->outputFileName().toStdString());
    return CString(m_printer->printerName().toStdString());
}
