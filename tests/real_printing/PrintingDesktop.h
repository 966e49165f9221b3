// The fixture of the printing suite: the program started on the desktop
// with its window painted, both printers on offer (the private CUPS queue
// and the PDF-file printer), and what a person does to choose, print and
// preview, through the X server.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "platform/framework/WndWidget.h"
#include "platform/print/ScopedPrinterChoice.h"
#include "tests/support/DesktopAppFixture.h"

namespace platform::print {
class PreviewPane;
}

namespace real_printing {

enum class Printer { PdfFile, Queue };

struct SetupChoice {
    Printer printer = Printer::PdfFile;
    QString file;                  // the PDF-file printer's file, typed in
    bool letterLandscape = false;  // else the paper and orientation as offered
    // Where set, Browse is pressed after the file was typed and this name
    // typed into the file dialog, which opens in the typed file's folder.
    QString browsedName;
};

class PrintingDesktop : public app_test::DesktopAppFixture {
protected:
    void SetUp() override;

    QWidget* Window() const;
    // Print Setup from the File menu: the printer chosen from its list, the
    // file typed into the field its label's key (Alt+F) goes to, perhaps
    // browsed for, the paper chosen, OK clicked. `shot` names its screenshot.
    void ChooseInPrintSetup(const SetupChoice& choice, const QString& shot);
    // Print Preview from the File menu, once it shows the page drawn for its
    // zoom.
    platform::print::PreviewPane* OpenPreview();
    // Waits until the preview shows the page drawn for the zoom shown.
    bool PreviewSettled(platform::print::PreviewPane* pane);

private:
    // Nothing chosen yet in this run of the program, and what the test
    // chooses ends with it.
    platform::print::ScopedPrinterChoice printerChoice_;
};

// Answers the "Print to File" dialog that `open` opens by real input: types
// `name` over the name it offers and presses Return.
void AnswerPdfFileDialog(const QString& name, const std::function<bool()>& open);

// The resolution the PDF's large picture was laid out at: it is 2400 of the
// printer's pixels wide.
std::optional<double> LargePictureDpi(const QString& pdf);

// The share of the pictures' line pixels in the preview that hang together
// in strokes rather than lie about as dots.
double ShareInStrokes(const QImage& preview);

}  // namespace real_printing
