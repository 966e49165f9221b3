/*
 * Translates between a PrinterChoice and the settings of a QPrinter, in both directions.
 * ConfigurePrinter sets up a printer through ConfigureQueue or ConfigurePdfFile and then applies
 * paper and orientation, while SettleDialogChoice and ChoiceOf start from a printer that a dialog
 * has already set. ChosenPrinter holds the one shared record, and PrinterInForce resolves an unset
 * choice in a copy of it.
 */
#include "platform/print/PrinterChoice.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/QueueResolution.h"
#include "platform/print/ScopedPrinterChoice.h"

namespace platform::print {

// Callers assign through this reference to change the choice. While a ScopedPrinterChoice lives,
// such writes land in its record and the static one keeps its value.
PrinterChoice& ChosenPrinter()
{
    if (PrinterChoice* own = seams::InForce<ChosenPrinters>())
        return *own;
    static PrinterChoice choice;
    return choice;
}

namespace {

// The queue's own default resolution, as its CUPS server gives it.
int QueueResolution(const QPrinter& printer)
{
    // Reads the queue's name off the printer, so the name must be set before this is called.
    const int queueDefault = CupsQueueDefaultResolution(printer.printerName().toStdString());
    return queueDefault > 0 ? queueDefault : kFallbackQueueResolution;
}

void ApplyPaper(QPrinter& printer, const PrinterChoice& choice)
{
    if (choice.paper)
        printer.setPageSize(QPageSize(*choice.paper));
    printer.setPageOrientation(choice.orientation);
}

}  // namespace

bool ConfigureQueue(QPrinter& printer, const std::string& name)
{
    // Looked up before anything is set, so a failure leaves the printer as it was.
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (info.isNull())
        return false;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(info.printerName());
    // A file name left on the printer would send the pages to that file instead of the queue.
    printer.setOutputFileName(QString());
    printer.setFullPage(false);
    printer.setResolution(QueueResolution(printer));
    printer.setColorMode(info.defaultColorMode());
    return true;
}

// Leaves the colour mode alone: ConfigurePrinter sets it afterwards, and SettleDialogChoice keeps
// what the dialog set.
void ConfigurePdfFile(QPrinter& printer, const std::string& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setFullPage(false);
    printer.setResolution(kPdfResolution);
    // A4 is 595 points wide, so 595 - 2 * 18 = 559 points are left to print on.
    printer.setPageMargins(QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints),
                           QPageLayout::Point);
}

void SettleDialogChoice(QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Copied before the printer is configured again. Only size and orientation are put back,
        // so the dialog's margins give way to the fixed ones.
        const QPageLayout chosen = printer.pageLayout();
        ConfigurePdfFile(printer, printer.outputFileName().toStdString());
        printer.setPageSize(chosen.pageSize());
        printer.setPageOrientation(chosen.orientation());
        return;
    }
    printer.setResolution(QueueResolution(printer));
    printer.setFullPage(false);
}

PrinterChoice ChoiceOf(const QPrinter& printer)
{
    PrinterChoice choice;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        choice.kind = PrinterChoice::Kind::PdfFile;
        choice.outputFile = printer.outputFileName().toStdString();
        choice.greyscale = printer.colorMode() == QPrinter::GrayScale;
    } else if (!printer.printerName().isEmpty()) {
        choice.kind = PrinterChoice::Kind::SystemPrinter;
        choice.printerName = printer.printerName().toStdString();
    }
    const QPageLayout layout = printer.pageLayout();
    // The Custom id carries no dimensions, so such a paper is left unset.
    if (layout.pageSize().id() != QPageSize::Custom)
        choice.paper = layout.pageSize().id();
    choice.orientation = layout.orientation();
    return choice;
}

PrinterChoice PrinterInForce()
{
    // A copy: the shared record still says that nothing was chosen, and any paper and orientation
    // in it carry over to the result.
    PrinterChoice shown = ChosenPrinter();
    if (shown.kind != PrinterChoice::Kind::SystemDefault)
        return shown;
    QString queue = QPrinterInfo::defaultPrinterName();
    if (queue.isEmpty()) {
        const QStringList queues = QPrinterInfo::availablePrinterNames();
        if (!queues.isEmpty())
            queue = queues.front();
    }
    if (queue.isEmpty()) {
        shown.kind = PrinterChoice::Kind::PdfFile;
        shown.outputFile = DefaultPdfFile();
    } else {
        shown.kind = PrinterChoice::Kind::SystemPrinter;
        shown.printerName = queue.toStdString();
    }
    return shown;
}

std::string DefaultPdfFile() { return QDir::home().filePath(QStringLiteral("Quelmar.pdf")).toStdString(); }

bool ConfigurePrinter(QPrinter& printer, const PrinterChoice& choice)
{
    switch (choice.kind) {
    case PrinterChoice::Kind::PdfFile:
        // Refused before the printer is touched; the dialog's file field can be left empty.
        if (choice.outputFile.empty())
            return false;
        ConfigurePdfFile(printer, choice.outputFile);
        printer.setColorMode(choice.greyscale ? QPrinter::GrayScale : QPrinter::Color);
        break;
    case PrinterChoice::Kind::SystemPrinter:
        if (!ConfigureQueue(printer, choice.printerName))
            return false;
        break;
    // The default is looked up at each call, and without one this fails rather than taking the
    // first queue as PrinterInForce does.
    case PrinterChoice::Kind::SystemDefault: {
        const QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty() || !ConfigureQueue(printer, name.toStdString()))
            return false;
        break;
    }
    }
    ApplyPaper(printer, choice);
    return true;
}

}  // namespace platform::print
