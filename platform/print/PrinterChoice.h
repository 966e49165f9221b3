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

// Gives the printer its device resolution after a print dialog changed it:
// the PDF-file printer's fixed one, or the queue's own.
void SetDeviceResolution(QPrinter& printer);

// The name shown for the PDF-file printer in Print Setup.
inline constexpr const char kPdfPrinterName[] = "PDF file";

}  // namespace platform::print
