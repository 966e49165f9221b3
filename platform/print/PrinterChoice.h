// The printer that Print, Print Preview and the command line print on: what
// Print Setup chose for the rest of the program's run, or else the system's
// default printer. Two kinds of printer are offered: the system's CUPS queues
// and a PDF-file printer that writes the page to a file.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <optional>
#include <string>

class QPrinter;

namespace platform::print {

struct PrinterChoice {
    enum class Kind {
        SystemDefault,  // nothing chosen: the system's default queue
        SystemPrinter,  // the CUPS queue `printerName`
        PdfFile,        // a PDF file at `outputFile`
    };
    Kind kind = Kind::SystemDefault;
    std::string printerName;
    std::string outputFile;
    // Unset: the printer's own default paper.
    std::optional<QPageSize::PageSizeId> paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Only the PDF-file printer offers a choice; a queue prints in its own mode.
    bool greyscale = false;
};

// The choice in force; Print Setup replaces it.
PrinterChoice& ChosenPrinter();

// The printer that Print Setup, the print dialog and Print Preview show: the
// choice, or with nothing chosen the system's default queue, else its first
// queue (where Qt's print dialog opens), else the PDF-file printer writing
// its default file. So all three show one printer, and Print Setup accepted
// as it opened changes nothing. A print without a dialog keeps to the
// system's default queue (ConfigurePrinter).
PrinterChoice PrinterInForce();

// The PDF-file printer prints at this resolution, and keeps this margin (in
// points) on every side, as a printer keeps an edge it cannot print on.
constexpr int kPdfResolution = 600;
constexpr double kPdfMarginPoints = 18.0;  // a quarter inch: 150 pixels at 600 dpi

// The resolution of a queue that does not say its own.
constexpr int kFallbackQueueResolution = 300;

// Makes `printer` print as `choice` says. False, leaving the printer
// unconfigured, when that printer cannot be had: no such queue, or no
// default queue when nothing was chosen.
bool ConfigurePrinter(QPrinter& printer, const PrinterChoice& choice);

// Makes `printer` print on the CUPS queue `name`; false when there is none.
bool ConfigureQueue(QPrinter& printer, const std::string& name);

// Makes `printer` the PDF-file printer writing to `path`.
void ConfigurePdfFile(QPrinter& printer, const std::string& path);

// Makes the printer a print dialog left print as its kind does: a file is
// written by the PDF-file printer (its resolution and margins, on the paper
// the dialog chose), a queue prints at its own resolution.
void SettleDialogChoice(QPrinter& printer);

// What a print dialog left `printer` printing on, as a choice: the queue or
// the file, the paper, the orientation and (for a file) the colours.
PrinterChoice ChoiceOf(const QPrinter& printer);

// The PDF-file printer's name, the one the print dialog gives it too.
inline constexpr const char kPdfPrinterName[] = "Print to File (PDF)";

// Where the PDF-file printer writes when nothing else was said: Quelmar.pdf
// in the home folder.
std::string DefaultPdfFile();

}  // namespace platform::print
